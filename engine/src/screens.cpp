#include "engine/screens.h"

#include <algorithm>

#include "engine/engine.h"

namespace eng {

ScreenManager::~ScreenManager() = default;

void ScreenManager::registerScreen(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
}

Screen* ScreenManager::find(const std::string& name) const {
  for (const auto& e : screens_)
    if (e.name == name) return e.screen.get();
  return nullptr;
}

Screen* ScreenManager::current() const { return find(current_); }

std::string ScreenManager::currentName() const { return current_; }

std::vector<std::string> ScreenManager::existing() const {
  std::vector<std::string> names;
  for (const auto& e : screens_) names.push_back(e.name);
  return names;
}

void ScreenManager::gotoScene(const std::string& name, GotoOptions opts) {
  Console& console = engine_.console();
  if (transition_) {
    console.write("gotoScene " + name + " ignored: transition to " + transition_->to + " in progress");
    return;
  }
  if (name == current_ && find(name)) {
    console.write("gotoScene " + name + " ignored: already the current screen");
    return;
  }
  Screen* next = find(name);
  const bool isNew = !next;
  if (!next) {
    auto f = factories_.find(name);
    if (f == factories_.end() || !f->second) {
      console.write("gotoScene " + name + " ignored: no such screen");
      return;
    }
    std::unique_ptr<Screen> made = f->second();
    if (!made) {
      console.write("gotoScene " + name + " ignored: the factory made no screen");
      return;
    }
    // The new view goes right above the highest screen view, so stage overlays stay on top.
    Stage& stage = engine_.stage();
    int top = -1;
    for (const auto& e : screens_) top = std::max(top, stage.indexOf(e.screen->view_.get()));
    auto view = Group::create();
    view->name = name;
    stage.insert(top + 1, view);
    made->view_ = view;
    made->name_ = name;
    next = made.get();
    screens_.push_back({name, std::move(made)});
    next->create(opts.params);
    if (!find(name)) return;  // its create removed it
  }
  next->willEnter(opts.params);
  if (isNew && created_) {
    if (Screen* s = find(name)) created_(*s->view_);
  }
  std::string from = find(current_) ? current_ : "";
  if (Screen* old = find(from)) old->exit();
  previous_ = current_;
  current_ = name;
  if (Screen* s = find(name)) {
    s->view_->setVisible(true);
    s->view_->rawSet(PropAlpha, 0);
  }
  // Enter waits for a frame at or after the fade time, even for a fade of 0.
  transition_ = Transition{from, name, engine_.now(), std::max<Micros>(0, msToMicros(opts.time)), opts.params};
}

void ScreenManager::run() {
  if (!transition_) return;
  Transition& tr = *transition_;
  Screen* to = find(tr.to);
  Screen* from = tr.from.empty() ? nullptr : find(tr.from);
  if (!to) {  // the incoming screen was removed meanwhile
    if (from) from->view_->rawSet(PropAlpha, 1);
    transition_.reset();
    return;
  }
  const Micros elapsed = engine_.now() - tr.start;
  if (elapsed < tr.duration) {
    double t = static_cast<double>(elapsed) / static_cast<double>(tr.duration);
    if (!tr.from.empty()) {
      // Out over the first half, in over the second.
      if (from) from->view_->rawSet(PropAlpha, t < 0.5 ? 1 - 2 * t : 0);
      to->view_->rawSet(PropAlpha, t < 0.5 ? 0 : 2 * t - 1);
    } else {
      to->view_->rawSet(PropAlpha, t);
    }
    return;
  }
  to->view_->rawSet(PropAlpha, 1);
  if (from) {
    from->view_->rawSet(PropAlpha, 0);
    from->view_->setVisible(false);
  }
  Params params = std::move(tr.params);
  transition_.reset();
  to->enter(params);
}

void ScreenManager::destroyEntry(std::size_t index) {
  // Taken out of the list first, so a destroy phase that looks the screens up finds a
  // consistent list.
  Entry entry = std::move(screens_[index]);
  screens_.erase(screens_.begin() + static_cast<std::ptrdiff_t>(index));
  if (current_ == entry.name) current_.clear();
  if (transition_ && transition_->to == entry.name) transition_.reset();
  entry.screen->destroy();
  if (entry.screen->view_) entry.screen->view_->removeSelf();
  entry.screen.reset();
  if (destroyed_) destroyed_();
}

void ScreenManager::removeOthers() {
  std::vector<std::string> names = existing();
  for (const auto& n : names) {
    if (n == current_) continue;
    removeScene(n);
  }
}

void ScreenManager::removeScene(const std::string& name) {
  for (std::size_t i = 0; i < screens_.size(); ++i)
    if (screens_[i].name == name) {
      destroyEntry(i);
      return;
    }
}

void ScreenManager::shutdown() {
  transition_.reset();
  std::vector<Entry> all = std::move(screens_);
  screens_.clear();
  for (auto& e : all) {
    if (e.screen->view_) e.screen->view_->removeSelf();
    e.screen.reset();
  }
  current_.clear();
}

std::string ScreenManager::screenOf(const DisplayObject* obj) const {
  for (const DisplayObject* o = obj; o; o = o->parent())
    for (const auto& e : screens_)
      if (e.screen->view_.get() == o) return e.name;
  return "";
}

}  // namespace eng
