// A new screen's pictures load during its fade, before the frame that first shows them;
// a destroyed screen's own pictures are freed, shared ones stay loaded once.
#include <gtest/gtest.h>

#include "sdl_test_support.h"

using namespace sdltest;

namespace {

class PictureScreen : public eng::Screen {
 public:
  PictureScreen(std::vector<std::string> paths, bool hideFirst) : paths_(std::move(paths)), hideFirst_(hideFirst) {}
  void create(const eng::Params&) override {
    for (std::size_t i = 0; i < paths_.size(); ++i) {
      auto img = eng::Image::create(paths_[i], 40, 40);
      img->moveTo(100 + 50.0 * static_cast<double>(i), 160);
      if (hideFirst_ && i == 0) img->setAlpha(0);  // shown later by a step
      view()->insert(img);
    }
    eng::TextOptions o;
    o.text = "Pyruvate";
    auto label = eng::Text::create(o);
    label->moveTo(240, 40);
    view()->insert(label);
  }

 private:
  std::vector<std::string> paths_;
  bool hideFirst_;
};

TEST(LoadAhead, ScreenPicturesLoadBeforeTheyShowAndGoWithTheirScreen) {
  FixtureAssets assets;
  for (const char* name : {"a", "b", "c"}) assets.addPng(std::string("img2/Ahead/") + name + ".png", 40, 40, {200, 80, 40, 255});
  Headless h(960, 640, assets.dir());
  ASSERT_TRUE(h.backend->ok()) << h.backend->error();
  auto& screens = h.engine.screens();
  screens.registerScreen("one", [] {
    return std::make_unique<PictureScreen>(std::vector<std::string>{"img2/Ahead/a.png", "img2/Ahead/b.png"}, true);
  });
  screens.registerScreen("two", [] {
    return std::make_unique<PictureScreen>(std::vector<std::string>{"img2/Ahead/b.png", "img2/Ahead/c.png"}, false);
  });

  screens.gotoScene("one");
  h.engine.frame(0);
  EXPECT_EQ(h.backend->loadedPictures(), 0u);
  h.backend->draw();  // the view is at alpha 0: nothing is drawn, both pictures load
  EXPECT_EQ(h.backend->loadedPictures(), 2u);
  h.engine.frame(600000);
  h.backend->draw();

  screens.gotoScene("two");
  h.engine.frame(616667);
  h.backend->draw();
  EXPECT_EQ(h.backend->loadedPictures(), 3u);  // b is shared: loaded once
  h.engine.frame(1200000);
  h.backend->draw();
  ASSERT_EQ(screens.currentName(), "two");
  screens.removeOthers();
  h.backend->draw();
  EXPECT_EQ(h.backend->loadedPictures(), 2u);  // a went with screen one; b and c stay

  // What is drawn after the release still shows: b and c on screen two.
  TempDir out;
  ASSERT_TRUE(h.backend->saveFrame(out.str() + "two.png"));
  Picture p(out.str() + "two.png");
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.at(200, 320).r, 200);
  EXPECT_EQ(p.at(300, 320).r, 200);
}

}  // namespace
