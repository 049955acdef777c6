#include <cmath>
#include <memory>
#include <string>

#include "AppSwitches.h"
#include "fixtures.h"

// The fixture stage: one screen with every kind of object the tree reports, nested groups
// that move, scale, rotate, fade and hide their children, a push button that clicks, logs
// an analytics event and composes a mail, a touch pad that logs each phase, key and
// lifecycle listeners, and overlays that show the injected services.
namespace driver::fixtures {

namespace {

std::string rounded(double v) { return std::to_string(static_cast<long long>(std::lround(v))); }

const char* phaseName(eng::Phase p) {
  switch (p) {
    case eng::Phase::Began: return "began";
    case eng::Phase::Moved: return "moved";
    case eng::Phase::Ended: return "ended";
    case eng::Phase::Cancelled: return "cancelled";
  }
  return "?";
}

std::shared_ptr<eng::Text> text(const std::string& name, const std::string& s, double x, double y) {
  eng::TextOptions o;
  o.text = s;
  o.size = 12;
  auto t = eng::Text::create(o);
  t->name = name;
  t->moveTo(x, y);
  return t;
}

std::shared_ptr<eng::RectShape> rect(const std::string& name, double w, double h, double x, double y,
                                     eng::Color fill) {
  auto r = eng::RectShape::create(w, h);
  r->name = name;
  r->fill = fill;
  r->moveTo(x, y);
  return r;
}

class FixtureScreen : public eng::Screen {
 public:
  explicit FixtureScreen(eng::Engine& engine) : engine_(engine) {}

  void create(const eng::Params&) override {
    auto& view = *this->view();

    auto arrow = eng::Image::create("img2/GUI/interfaceArrowRight.png", 39, 70.98);
    arrow->name = "arrow";
    arrow->moveTo(455.5, 284.51);
    arrow->setAlpha(0.5);
    view.insert(arrow);

    // Scaled and faded: children land at (120, 100) + 2 x their position, at half alpha.
    auto panel = eng::Group::create();
    panel->name = "panel";
    panel->moveTo(120, 100);
    panel->setScale(2, 2);
    panel->setAlpha(0.5);
    panel->insert(rect("panelBack", 60, 40, 0, 0, eng::Color::rgb255(40, 90, 160)));
    panel->insert(text("label", "Hello", 10, 5));
    auto hidden = eng::Group::create();
    hidden->name = "hiddenGroup";
    hidden->setVisible(false);
    auto dot = eng::Circle::create(5);
    dot->name = "dot";
    hidden->insert(dot);
    panel->insert(hidden);
    view.insert(panel);

    // Rotated a quarter turn clockwise: (20, 0) inside lands 20 below the group's origin.
    auto wheel = eng::Group::create();
    wheel->name = "wheel";
    wheel->moveTo(300, 100);
    wheel->setRotation(90);
    wheel->insert(rect("spoke", 20, 10, 20, 0, eng::Color::rgb255(230, 160, 40)));
    view.insert(wheel);

    auto twoFrame = eng::TwoFrameImage::create("img2/fixture/first.png", "img2/fixture/second.png", 30, 30);
    twoFrame->name = "twoFrame";
    twoFrame->moveTo(40, 40);
    twoFrame->setFrame(2);
    view.insert(twoFrame);

    auto* services = &engine_.services();
    int click = services->audio->loadSound("sound/buttonsound.wav");
    eng::ButtonOptions b;
    b.normal = "img2/fixture/okUp.png";
    b.pressed = "img2/fixture/okDown.png";
    b.width = 80;
    b.height = 40;
    b.onPress = [this](eng::TouchEvent&) { engine_.console().write("okButton pressed"); };
    b.onRelease = [this, services, click](eng::TouchEvent&) {
      engine_.console().write("okButton released");
      services->audio->playSound(click);
      services->analytics.logEvent("Fixture", "OK");
      eng::MailDraft d;
      d.to = {"learner@example.org"};
      d.subject = "Fixture & mail";
      d.body = "<b>Hello</b><BR>";
      d.attachments = {services->documentsDir + "Icon.png"};
      services->mail->compose(d);
    };
    auto button = eng::PushButton::create(b);
    button->name = "okButton";
    button->moveTo(240, 280);
    view.insert(button);

    auto pad = rect("touchPad", 100, 60, 400, 160, eng::Color::rgb255(60, 160, 90));
    pad->addTouchListener([this](eng::TouchEvent& e) {
      engine_.console().write(std::string("touchPad ") + phaseName(e.phase) + " " + rounded(e.x) + " " +
                              rounded(e.y));
      return true;
    });
    view.insert(pad);

    // Toggles the music and the app's music switch, which `music` reports.
    auto musicPad = rect("musicPad", 60, 30, 60, 280, eng::Color::rgb255(160, 60, 120));
    musicPad->addTouchListener([this, services](eng::TouchEvent& e) {
      if (e.phase != eng::Phase::Began) return true;
      auto& sw = mirelune::switches();
      sw.isMusicOn = !sw.isMusicOn;
      if (sw.isMusicOn) {
        bool loaded = services->audio->loadMusic("sound/bkgsound.mp3");
        services->audio->playMusic(0);
        engine_.console().write(loaded ? "music on" : "music on, not loaded");
      } else {
        services->audio->pauseMusic();
        engine_.console().write("music off");
      }
      return true;
    });
    view.insert(musicPad);
  }

 private:
  eng::Engine& engine_;
};

}  // namespace

void buildStage(eng::Engine& engine) {
  auto& stage = engine.stage();
  auto& services = engine.services();
  const auto& vp = engine.viewport();

  // Overlays: they belong to no screen and stay above every screen.
  auto clock = text("clock", "", 240, 20);
  stage.insert(clock);
  engine.addFrameListener(
      [&engine, clock](eng::Micros) { clock->setText(std::to_string(engine.wallClockSeconds())); },
      clock->scope());
  stage.insert(text("system", services.system.platformName + "|" + services.system.model, 240, 40));
  stage.insert(text("documents", services.documentsDir, 240, 60));
  auto left = rect("leftEdge", 4, 4, vp.left, 160, eng::Color::rgb255(255, 255, 255));
  left->setAnchor(0, 0.5);
  stage.insert(left);
  auto top = rect("topEdge", 4, 4, 240, vp.top, eng::Color::rgb255(255, 255, 255));
  top->setAnchor(0.5, 0);
  stage.insert(top);

  engine.events().add(eng::events::kKey, [&engine](eng::Event& e) {
    auto key = e.fields.string("keyName").value_or("");
    auto phase = e.fields.string("phase").value_or("");
    engine.console().write("key " + key + " " + phase);
    return key == "back";
  });
  // Handles suspend only, so both answers of `lifecycle` show.
  engine.events().add(eng::events::kSystem, [&engine](eng::Event& e) {
    auto type = e.fields.string("type").value_or("");
    engine.console().write("system " + type);
    return type == "applicationSuspend";
  });

  engine.screens().registerScreen("fixtureScreen",
                                  [&engine] { return std::make_unique<FixtureScreen>(engine); });
  engine.screens().gotoScene("fixtureScreen");
}

}  // namespace driver::fixtures
