#include "app_fixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace apptest {

namespace {

class SpyScreen : public eng::Screen {
 public:
  SpyScreen(std::string name, std::shared_ptr<std::vector<SpyVisit>> log)
      : name_(std::move(name)), log_(std::move(log)) {}
  void create(const eng::Params& params) override {
    log_->push_back({name_, params, {}, eng::Engine::current().nowMs(), -1});
    index_ = log_->size() - 1;
  }
  void enter(const eng::Params& params) override {
    eng::Engine::current().screens().removeOthers();  // as every real screen does
    (*log_)[index_].enterParams = params;
    (*log_)[index_].enteredAt = eng::Engine::current().nowMs();
  }

 private:
  std::string name_;
  std::shared_ptr<std::vector<SpyVisit>> log_;
  std::size_t index_ = 0;
};

eng::ObjectPtr findIn(const eng::ObjectPtr& root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name == name) return root;
  if (root->kind() == eng::Kind::Group) {
    for (const auto& child : static_cast<const eng::Group&>(*root).children()) {
      if (auto hit = findIn(child, name)) return hit;
    }
  }
  return nullptr;
}

}  // namespace

void AppTest::SetUp() {
  audio = FakeAudio();
  analytics.events.clear();
  visits->clear();
  engine = std::make_unique<eng::Engine>();
  engine->console().setQuiet(true);
  engine->services().audio = &audio;
  engine->services().analytics.setSink(&analytics);
}

void AppTest::TearDown() { engine.reset(); }

void AppTest::setPlatform(const std::string& name, const std::string& model) {
  engine->services().system.platformName = name;
  engine->services().system.model = model;
}

void AppTest::setWindow(double w, double h) { engine->setViewport(eng::computeViewport(w, h)); }

void AppTest::start() {
  mirelune::startApp(*engine);
  engine->frame(0);
}

void AppTest::runTo(double tMs) {
  const eng::Micros end = eng::msToMicros(tMs);
  const eng::Micros step = 16667;
  for (eng::Micros t = engine->now() + step; t < end; t += step) engine->frame(t);
  if (end > engine->now()) engine->frame(end);
}

void AppTest::tapObject(const std::string& name, const std::string& screenName) {
  auto o = find(name, screenName);
  ASSERT_TRUE(o) << "no object " << name;
  const eng::Point p = stagePoint(*o);
  tap(p.x, p.y);
}

void AppTest::openScreen(const std::string& name, eng::Params params, double fadeMs) {
  eng::GotoOptions go;
  go.time = fadeMs;
  go.params = std::move(params);
  engine->screens().gotoScene(name, std::move(go));
  advance(fadeMs);
  ASSERT_EQ(current(), name);
  ASSERT_FALSE(engine->screens().inTransition());
}

eng::ObjectPtr AppTest::find(const std::string& name, const std::string& screenName) const {
  if (screenName.empty()) return findIn(engine->stagePtr(), name);
  eng::Screen* s = engine->screens().find(screenName);
  return s ? findIn(s->view(), name) : nullptr;
}

eng::Point AppTest::stagePoint(const eng::DisplayObject& o) const {
  const eng::Rect b = o.contentBounds();
  return {b.x + b.w / 2, b.y + b.h / 2};
}

bool AppTest::logged(const std::string& line) const { return countLogged(line) > 0; }

int AppTest::countLogged(const std::string& line) const {
  const auto& all = engine->console().all();
  return static_cast<int>(std::count_if(all.begin(), all.end(),
                                        [&](const eng::Console::Line& l) { return l.text == line; }));
}

void AppTest::spyOn(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    auto log = visits;
    engine->screens().registerScreen(name, [name, log] { return std::make_unique<SpyScreen>(name, log); });
  }
}

const SpyVisit* AppTest::lastVisit(const std::string& name) const {
  for (auto it = visits->rbegin(); it != visits->rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

}  // namespace apptest
