// SDL events pushed into a headless backend and what the engine receives.
#include <gtest/gtest.h>

#include <vector>

#include "sdl_test_support.h"

using namespace sdltest;

namespace {

struct Seen {
  eng::Phase phase;
  double x, y;
  int id;
};

// A headless window with one touch catcher covering far more than any window shows.
struct InputRig {
  InputRig(int w, int h) : rig(w, h) {
    catcher = eng::RectShape::create(10000, 10000);
    catcher->moveTo(240, 160);
    catcher->addTouchListener([this](eng::TouchEvent& e) {
      seen.push_back({e.phase, e.x, e.y, e.id});
      return true;
    });
    rig.engine.stage().insert(catcher);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
  }
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  void mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  void fingerEvent(Uint32 type, float nx, float ny, SDL_TouchID touch = 7, SDL_FingerID finger = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    push(e);
  }
  void simple(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    push(e);
  }
  void window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    push(e);
  }
  void key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    push(e);
  }
  bool pump() { return rig.backend->pumpEvents(); }

  Headless rig;
  std::shared_ptr<eng::RectShape> catcher;
  std::vector<Seen> seen;
};

TEST(TouchMapping, WindowPointsLandOnContentPointsThroughTheLetterbox) {
  struct Case {
    int w, h;
    int wx, wy;
    double cx, cy;
  };
  const Case cases[] = {
      {480, 320, 0, 0, 0, 0},          {480, 320, 480, 320, 480, 320},   {480, 320, 120, 80, 120, 80},
      {960, 640, 0, 0, 0, 0},          {960, 640, 960, 640, 480, 320},   {960, 640, 480, 320, 240, 160},
      {1280, 720, 0, 0, -44.444, 0},   {1280, 720, 1280, 720, 524.444, 320}, {1280, 720, 100, 360, 0, 160},
      {1280, 720, 640, 360, 240, 160}, {1024, 768, 0, 0, 0, -20},        {1024, 768, 1024, 768, 480, 340},
      {1024, 768, 512, 384, 240, 160},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.wx) + "," +
                 std::to_string(c.wy));
    InputRig in(c.w, c.h);
    ASSERT_TRUE(in.rig.backend->ok()) << in.rig.backend->error();
    in.mouseButton(SDL_MOUSEBUTTONDOWN, c.wx, c.wy);
    in.mouseButton(SDL_MOUSEBUTTONUP, c.wx, c.wy);
    in.pump();
    ASSERT_EQ(in.seen.size(), 2u);
    EXPECT_NEAR(in.seen[0].x, c.cx, 0.01);
    EXPECT_NEAR(in.seen[0].y, c.cy, 0.01);
    EXPECT_EQ(in.seen[0].id, 0);
  }
}

TEST(TouchMapping, VisibleEdgesFollowTheWindowShape) {
  struct Case {
    int w, h;
    double left, right, top, bottom;
  };
  const Case cases[] = {{480, 320, 0, 480, 0, 320},
                        {960, 640, 0, 480, 0, 320},
                        {1280, 720, -44.444, 524.444, 0, 320},
                        {1024, 768, 0, 480, -20, 340}};
  for (const Case& c : cases) {
    Headless h(c.w, c.h);
    ASSERT_TRUE(h.backend->ok());
    const eng::Viewport& v = h.engine.viewport();
    EXPECT_NEAR(v.left, c.left, 0.01) << c.w;
    EXPECT_NEAR(v.right, c.right, 0.01) << c.w;
    EXPECT_NEAR(v.top, c.top, 0.01) << c.w;
    EXPECT_NEAR(v.bottom, c.bottom, 0.01) << c.w;
  }
}

TEST(TouchMapping, ResizeRemapsLaterTouches) {
  InputRig in(480, 320);
  in.rig.backend->resize(1280, 720);
  EXPECT_NEAR(in.rig.engine.viewport().left, -44.444, 0.01);
  in.mouseButton(SDL_MOUSEBUTTONDOWN, 640, 360);
  in.pump();
  ASSERT_EQ(in.seen.size(), 1u);
  EXPECT_NEAR(in.seen[0].x, 240, 0.01);
  EXPECT_NEAR(in.seen[0].y, 160, 0.01);
}

TEST(TouchMapping, MouseIsOneTouchWithItsPhases) {
  InputRig in(960, 640);
  in.mouseMotion(100, 100);  // not held: no touch
  in.mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100);
  in.mouseMotion(200, 120);
  in.mouseButton(SDL_MOUSEBUTTONUP, 2000, 120);  // released outside the window
  in.mouseMotion(300, 300);
  in.pump();
  ASSERT_EQ(in.seen.size(), 3u);
  EXPECT_EQ(in.seen[0].phase, eng::Phase::Began);
  EXPECT_EQ(in.seen[1].phase, eng::Phase::Moved);
  EXPECT_NEAR(in.seen[1].x, 100, 0.01);
  EXPECT_EQ(in.seen[2].phase, eng::Phase::Ended);
  EXPECT_NEAR(in.seen[2].x, 1000, 0.01);
  EXPECT_FALSE(in.rig.engine.touch().isDown(0));
}

TEST(TouchMapping, LosingFocusWhileHeldCancelsTheTouch) {
  InputRig in(480, 320);
  in.mouseButton(SDL_MOUSEBUTTONDOWN, 50, 60);
  in.window(SDL_WINDOWEVENT_FOCUS_LOST);
  in.mouseButton(SDL_MOUSEBUTTONUP, 50, 60);  // the release after it is no new phase
  in.pump();
  ASSERT_EQ(in.seen.size(), 2u);
  EXPECT_EQ(in.seen[1].phase, eng::Phase::Cancelled);
  EXPECT_NEAR(in.seen[1].x, 50, 0.01);
  EXPECT_NEAR(in.seen[1].y, 60, 0.01);
}

TEST(TouchMapping, CopiesOfOneStreamInTheOtherAreDropped) {
  InputRig in(960, 640);
  in.mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID);
  in.mouseMotion(120, 100, SDL_TOUCH_MOUSEID);
  in.mouseButton(SDL_MOUSEBUTTONUP, 100, 100, SDL_TOUCH_MOUSEID);
  in.fingerEvent(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  in.fingerEvent(SDL_FINGERUP, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  in.pump();
  EXPECT_TRUE(in.seen.empty());
}

TEST(TouchMapping, FingersAreNormalisedToTheWindowAndGetTheirOwnIds) {
  InputRig in(1280, 720);
  in.fingerEvent(SDL_FINGERDOWN, 0.5f, 0.5f, 7, 11);
  in.fingerEvent(SDL_FINGERDOWN, 0.0f, 0.0f, 7, 12);
  in.fingerEvent(SDL_FINGERMOTION, 1.0f, 1.0f, 7, 11);
  in.fingerEvent(SDL_FINGERUP, 1.0f, 1.0f, 7, 11);
  in.pump();
  ASSERT_EQ(in.seen.size(), 4u);
  EXPECT_NEAR(in.seen[0].x, 240, 0.01);
  EXPECT_NEAR(in.seen[0].y, 160, 0.01);
  EXPECT_NEAR(in.seen[1].x, -44.444, 0.01);
  EXPECT_NE(in.seen[0].id, 0);  // the mouse keeps 0
  EXPECT_NE(in.seen[0].id, in.seen[1].id);
  EXPECT_EQ(in.seen[2].phase, eng::Phase::Moved);
  EXPECT_NEAR(in.seen[2].x, 524.444, 0.01);
  EXPECT_EQ(in.seen[3].phase, eng::Phase::Ended);
  EXPECT_EQ(in.seen[3].id, in.seen[0].id);
}

TEST(AppEvents, LifecycleArrivesOncePerChangeAndQuitEndsTheLoop) {
  InputRig in(480, 320);
  std::vector<std::string> types;
  in.rig.engine.events().add(eng::events::kSystem, [&](eng::Event& e) {
    types.push_back(e.fields.string("type").value_or("?"));
    return false;
  });
  in.simple(SDL_APP_WILLENTERBACKGROUND);
  in.simple(SDL_APP_DIDENTERBACKGROUND);
  in.simple(SDL_APP_WILLENTERFOREGROUND);
  in.simple(SDL_APP_DIDENTERFOREGROUND);
  EXPECT_TRUE(in.pump());
  in.simple(SDL_QUIT);
  EXPECT_FALSE(in.pump());
  EXPECT_TRUE(in.rig.engine.quitRequested());
  EXPECT_EQ(types, (std::vector<std::string>{eng::lifecycleType(eng::Lifecycle::Suspend),
                                             eng::lifecycleType(eng::Lifecycle::Resume),
                                             eng::lifecycleType(eng::Lifecycle::Exit)}));
}

TEST(AppEvents, BackAndEscapeKeysAreTheBackKey) {
  InputRig in(480, 320);
  std::vector<std::string> keys;
  in.rig.engine.events().add(eng::events::kKey, [&](eng::Event& e) {
    keys.push_back(e.fields.string("keyName").value_or("?") + " " + e.fields.string("phase").value_or("?"));
    return false;
  });
  in.key(SDL_KEYDOWN, SDLK_AC_BACK);
  in.key(SDL_KEYDOWN, SDLK_AC_BACK, true);  // auto-repeat is not a new press
  in.key(SDL_KEYUP, SDLK_AC_BACK);
  in.key(SDL_KEYDOWN, SDLK_a);
  in.key(SDL_KEYDOWN, SDLK_ESCAPE);
  in.key(SDL_KEYUP, SDLK_ESCAPE);
  in.pump();
  EXPECT_EQ(keys, (std::vector<std::string>{"back down", "back up", "back down", "back up"}));
}

}  // namespace
