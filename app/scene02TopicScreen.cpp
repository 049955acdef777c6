// The topic screen: the app's home, with the four topics and the music and sound switches.
#include "AppSwitches.h"
#include "classes/AppServices.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "engine/engine.h"
#include "scenes.h"

namespace mirelune {

namespace {

struct TopicButton {
  int kindOfTopic;
  const char* name;
  const char* normal;
  const char* pressed;
  double artWidth;
  double centerY;
};

// Drawn in this order; their places read Glycolysis, Pyruvate oxidation, Krebs cycle, ETC
// from the top.
constexpr TopicButton kTopicButtons[] = {
    {1, "glycolysis", "img2/GUI/scene02GlycolysisButton.png",
     "img2/GUI/scene02GlycolysisButtonOver.png", 482, 75},
    {4, "etc", "img2/GUI/scene02ETCButton.png", "img2/GUI/scene02ETCButtonOver.png", 362, 225},
    {3, "pyruvateOxidation", "img2/GUI/scene02PyruvateOxButton.png",
     "img2/GUI/scene02PyruvateOxOverButton.png", 742, 125},
    {2, "krebsCycle", "img2/GUI/scene02KrebsButton.png", "img2/GUI/scene02KrebsOverButton.png",
     512, 175},
};
constexpr double kArtHeight = 190;
constexpr double kArtScale = 0.25;

// The field a topic button carries.
struct KindOfTopic {
  int kindOfTopic = 1;
};

class Scene02TopicScreen : public eng::Screen {
 public:
  void create(const eng::Params&) override {
    const auto& v = view();
    auto background = newImage("img2/GUI/scene02TopicScreen.png", 570, 360, "background");
    background->moveTo(screen.centerX, screen.centerY);
    v->insert(background);

    auto title = newImage("img2/GUI/scene02Title.png", 411.01, 51.52, "titleImage");
    title->moveTo(screen.centerX, 30);
    v->insert(title);

    for (const TopicButton& t : kTopicButtons) {
      const double w = t.artWidth * kArtScale;
      const double h = kArtHeight * kArtScale;
      const int topic = t.kindOfTopic;
      eng::ButtonOptions opts;
      opts.normal = t.normal;
      opts.pressed = t.pressed;
      opts.width = w;
      opts.height = h;
      opts.onPress = [](eng::TouchEvent&) { G_PlayClick(); };
      opts.onRelease = [topic](eng::TouchEvent&) {
        eng::GotoOptions go;
        go.time = 400;
        go.params.set(dataKindOfTopic, static_cast<double>(topic));
        eng::Engine::current().screens().gotoScene(kMenuScreen, std::move(go));
      };
      auto button = newButton(std::move(opts), t.name);
      button->ext<KindOfTopic>().kindOfTopic = topic;
      button->moveTo(screen.left + w / 2, t.centerY);
      v->insert(button);
    }

    const double rowY = screen.bottom - 40;
    const double exitX = G_isAndroid ? screen.left + 50 : screen.left - 10;

    auto buttonExit = makeSwitch("img2/GUI/scene02ExitButton.png",
                                 "img2/GUI/scene02ExitOverButton.png", "buttonExit",
                                 [] {
                                   if (G_isAndroid) eng::Engine::current().requestQuit();
                                 });
    buttonExit->moveTo(exitX, rowY);
    // Elsewhere it is fully transparent, so it takes no touches at all.
    buttonExit->setAlpha(G_isAndroid ? 1 : 0);
    v->insert(buttonExit);

    auto buttonMusic = makeSwitch("img2/GUI/musicOn.png", "img2/GUI/musicOff.png", "buttonMusic",
                                  [this] {
                                    G_isMusicOn = !G_isMusicOn;
                                    G_PlayMusic();
                                    showMarks();
                                  });
    buttonMusic->moveTo(exitX + 44, rowY);
    v->insert(buttonMusic);

    auto buttonSound = makeSwitch("img2/GUI/soundOn.png", "img2/GUI/soundOff.png", "buttonSound",
                                  [this] {
                                    G_isSoundOn = !G_isSoundOn;
                                    showMarks();
                                  });
    buttonSound->moveTo(exitX + 88, rowY);
    v->insert(buttonSound);

    soundMark_ = makeOffMark(buttonSound->x(), rowY, "soundOffMark");
    v->insert(soundMark_);
    musicMark_ = makeOffMark(buttonMusic->x(), rowY, "musicOffMark");
    v->insert(musicMark_);
    showMarks();
  }

  void enter(const eng::Params&) override {
    eng::Engine::current().screens().removeOthers();
    G_PlayMusic();
  }

 private:
  template <class Fn>
  static std::shared_ptr<eng::PushButton> makeSwitch(const char* normal, const char* pressed,
                                                     const char* name, Fn onRelease) {
    eng::ButtonOptions opts;
    opts.normal = normal;
    opts.pressed = pressed;
    opts.width = 39;
    opts.height = 39;
    opts.onPress = [](eng::TouchEvent&) { G_PlayClick(); };
    opts.onRelease = [onRelease](eng::TouchEvent&) { onRelease(); };
    return newButton(std::move(opts), name);
  }

  // A slash from lower left to upper right: a white line under a thinner black one.
  static std::shared_ptr<eng::Group> makeOffMark(double x, double y, const char* name) {
    auto mark = eng::Group::create();
    mark->name = name;
    auto white = eng::Line::create({{-11, 11}, {11, -11}});
    white->stroke = eng::Color{1, 1, 1, 1};
    white->strokeWidth = 6;
    mark->insert(white);
    auto black = eng::Line::create({{-10, 10}, {10, -10}});
    black->stroke = eng::Color{0, 0, 0, 1};
    black->strokeWidth = 4;
    mark->insert(black);
    mark->moveTo(x, y);
    return mark;
  }

  void showMarks() {
    soundMark_->setAlpha(G_isSoundOn ? 0 : 1);
    musicMark_->setAlpha(G_isMusicOn ? 0 : 1);
  }

  std::shared_ptr<eng::Group> soundMark_;
  std::shared_ptr<eng::Group> musicMark_;
};

}  // namespace

std::unique_ptr<eng::Screen> newScene02TopicScreen() { return std::make_unique<Scene02TopicScreen>(); }

}  // namespace mirelune
