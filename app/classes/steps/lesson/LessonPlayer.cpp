#include "classes/steps/lesson/LessonPlayer.h"

#include <cmath>
#include <cstdio>

#include "classes/constants/screen.h"
#include "classes/interface/GlobalFn.h"
#include "classes/steps/lesson/SceneObjects.h"
#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"

namespace mirelune::lesson {

namespace {

constexpr double kCaptionUpOffset = 36;  // caption y when up: top + 36

std::string msText(double ms) {
  char buf[32];
  if (ms == std::floor(ms)) {
    std::snprintf(buf, sizeof buf, "%.0f", ms);
  } else {
    std::snprintf(buf, sizeof buf, "%g", ms);
  }
  return buf;
}

}  // namespace

LessonPlayer::LessonPlayer(LessonDef def) : engine_(eng::Engine::current()), def_(std::move(def)) {
  build();
  engine_.timers().after(
      kFirstStepDelay, [this] { playStep(1, kStepTime); }, scope_.ref());
}

LessonPlayer::~LessonPlayer() { scope_.end(); }

void LessonPlayer::build() {
  group_ = eng::Group::create();
  group_->name = "lesson";

  // Objects first, with their keyframes, so the caption goes on after them.
  const MadeScene made = makeScene(def_.scene, def_.config.labelSize);
  objects_ = made.byId;
  pageNumber_ = made.pageNumber;
  if (pageNumber_) pageNumber_->moveTo(kPageNumberPlace.x, kPageNumberPlace.y);

  // The caption: its home is worked out once, from caption 1.
  eng::TextOptions opts;
  opts.font = kCaptionFont;
  opts.size = def_.config.captionFontSize;
  opts.width = kTextLabelWidth;
  opts.embossed = true;
  opts.align = eng::TextAlign::Center;
  textLabel_ = eng::Text::create(opts);
  textLabel_->name = "textLabel";
  textLabel_->setText(caption(1));
  home_ = {screen.centerX,
           screen.bottom - textLabel_->height() / 2 - def_.config.captionHomeOffset};
  if (def_.config.homeInFields) {
    textLabel_->ext<CaptionHome>() = {home_.x, home_.y};
  } else {
    setPos(textLabel_, 1, home_.x, home_.y);
  }
  textLabel_->moveTo(home_.x, home_.y);

  insertInTableOrder(made, *group_);

  // Everything at keyframe 1, or at its fixed place.
  for (const auto& [d, o] : made.inOrder) {
    if (d->fixedAt) {
      o->moveTo(d->fixedAt->x, d->fixedAt->y);
      continue;
    }
    const Keyframes* k = o->findExt<Keyframes>();
    if (!k) continue;
    if (auto it = k->xt.find(1); it != k->xt.end()) o->setX(it->second);
    if (auto it = k->yt.find(1); it != k->yt.end()) o->setY(it->second);
  }
}

eng::ObjectPtr LessonPlayer::object(int id) const {
  if (id == kLessonGroup) return group_;
  if (id < 0 || static_cast<std::size_t>(id) >= objects_.size()) return nullptr;
  return objects_[static_cast<std::size_t>(id)];
}

std::string LessonPlayer::caption(int step) const {
  if (step < 1 || static_cast<std::size_t>(step) > def_.captions.size()) return "";
  return def_.captions[static_cast<std::size_t>(step - 1)];
}

void LessonPlayer::nextStep() {
  ++currentStep_;
  playStep(currentStep_, kStepTime);
}

void LessonPlayer::prevStep() {
  if (currentStep_ <= 1) return;
  --currentStep_;
  revertStep(currentStep_, kStepTime);
}

void LessonPlayer::playStep(int step, double time) {
  engine_.console().write(std::to_string(step));
  lockButtons();
  textLabel_->setText(caption(step));
  if (pageNumber_) pageNumber_->setText(std::to_string(currentStep_));
  double running = def_.config.playStart;
  if (auto it = def_.steps.forward.find(step); it != def_.steps.forward.end()) {
    runRow(it->second, time);
    running = it->second.unlock;
  }
  armUnlock(running, time);
}

void LessonPlayer::revertStep(int step, double time) {
  engine_.console().write("PREV " + std::to_string(step));
  textLabel_->setText(caption(step));
  if (pageNumber_) pageNumber_->setText(std::to_string(currentStep_));
  lockButtons();
  double running = def_.config.revertStart;
  if (auto it = def_.steps.backward.find(step); it != def_.steps.backward.end()) {
    runRow(it->second, time);
    running = it->second.unlock;
  }
  if (def_.config.logBackwardDelay) engine_.console().write(msText(running * time));
  armUnlock(running, time);
}

void LessonPlayer::lockButtons() {
  engine_.console().write("lock buttons");
  dispatch(step_events::LOCKNEXT);
  dispatch(step_events::LOCKPREV);
}

void LessonPlayer::unlockButtons() {
  engine_.console().write("unlock buttons");
  dispatch(step_events::UNLOCKNEXT);
  if (currentStep_ > 1) dispatch(step_events::UNLOCKPREV);
}

void LessonPlayer::armUnlock(double units, double time) {
  engine_.timers().after(
      units * time,
      [this] {
        if (!group_->isRemoved()) unlockButtons();
      },
      scope_.ref());
}

void LessonPlayer::dispatch(const char* name) {
  eng::Event e;
  e.name = name;
  e.target = group_;
  engine_.events().dispatch(std::move(e));
}

void LessonPlayer::runRow(const StepRow& row, double time) {
  for (const Action& a : row.actions) {
    if (a.atStart) {
      runNow(a, time);
    } else {
      runLater(a, time);
    }
  }
}

std::vector<eng::ObjectPtr> LessonPlayer::objectsOf(const Action& a) const {
  std::vector<eng::ObjectPtr> list;
  for (int id : a.objects) {
    if (eng::ObjectPtr o = object(id)) list.push_back(o);
  }
  return list;
}

std::optional<double> LessonPlayer::resolve(const std::optional<Coord>& c, bool isX,
                                            const eng::ObjectPtr& self) const {
  if (!c) return std::nullopt;
  if (c->key <= 0) return c->value;
  eng::ObjectPtr from = c->of == Coord::kSelf ? self : object(c->of);
  const Keyframes* k = from ? from->findExt<Keyframes>() : nullptr;
  if (!k) return std::nullopt;
  const auto& table = isX ? k->xt : k->yt;
  auto it = table.find(c->key);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

// A change made as the step starts: immediate sets, which take over running tweens.
void LessonPlayer::runNow(const Action& a, double time) {
  switch (a.verb) {
    case Verb::Alpha:
      for (const auto& o : objectsOf(a)) o->setAlpha(a.alpha);
      break;
    case Verb::Keyframe:
      for (const auto& o : objectsOf(a)) {
        const Keyframes* k = o->findExt<Keyframes>();
        if (!k) continue;
        if (auto it = k->xt.find(a.key); it != k->xt.end()) o->setX(it->second);
        if (auto it = k->yt.find(a.key); it != k->yt.end()) o->setY(it->second);
      }
      break;
    case Verb::Tween:
      for (const auto& o : objectsOf(a)) {
        if (auto x = resolve(a.x, true, o)) o->setX(*x);
        if (auto y = resolve(a.y, false, o)) o->setY(*y);
        if (a.xScale) o->setXScale(*a.xScale);
        if (a.yScale) o->setYScale(*a.yScale);
        if (a.rotation) o->setRotation(*a.rotation);
      }
      break;
    default:
      runTimed(a, time);
      break;
  }
}

// A stage: tweens with their delay, or a timer for what is not a tween.
void LessonPlayer::runLater(const Action& a, double time) {
  const double delay = a.from * time;
  const double length = (a.to - a.from) * time;
  switch (a.verb) {
    case Verb::Alpha:
      newAlpha(delay, length, a.alpha, objectsOf(a));
      break;
    case Verb::Keyframe:
      newPos(delay, length, objectsOf(a), a.key);
      break;
    case Verb::Tween:
      for (const auto& o : objectsOf(a)) {
        eng::TweenSpec desc;
        desc.delay = delay;
        desc.time = length;
        desc.x = resolve(a.x, true, o);
        desc.y = resolve(a.y, false, o);
        desc.xScale = a.xScale;
        desc.yScale = a.yScale;
        desc.rotation = a.rotation;
        engine_.tweens().to(o, std::move(desc));
      }
      break;
    default:
      engine_.timers().after(
          delay,
          [this, a, time] {
            if (!group_->isRemoved()) runTimed(a, time);
          },
          scope_.ref());
      break;
  }
}

void LessonPlayer::runTimed(const Action& a, double time) {
  switch (a.verb) {
    case Verb::Text:
      for (const auto& o : objectsOf(a)) {
        if (o->kind() == eng::Kind::Text) static_cast<eng::Text&>(*o).setText(a.text);
      }
      break;
    case Verb::Event:
      dispatch(a.text.c_str());
      break;
    case Verb::ToBack:
      for (const auto& o : objectsOf(a)) o->toBack();
      break;
    case Verb::CaptionUp:
      dispatch(step_events::MOVETEXTUP);
      moveCaption(screen.top + kCaptionUpOffset, time);
      break;
    case Verb::CaptionDown:
      dispatch(step_events::MOVETEXTDOWN);
      moveCaption(home_.y + def_.config.captionDownExtra, time);
      break;
    default:
      break;
  }
}

// The caption moves in y only, over one unit, at once.
void LessonPlayer::moveCaption(double y, double time) {
  eng::TweenSpec desc;
  desc.delay = 0;
  desc.time = time;
  desc.y = y;
  desc.owner = scope_.ref();
  engine_.tweens().to(textLabel_, std::move(desc));
}

}  // namespace mirelune::lesson
