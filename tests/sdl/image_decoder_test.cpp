// Pictures decoded on worker threads: each request decoded once, taken whole, a broken file
// reported, unwanted work dropped, and nothing left behind when the decoder goes.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <SDL.h>

#include <SDL_image.h>

#include "engine_sdl/image_decoder.h"
#include "engine_sdl/image_files.h"
#include "engine_sdl/image_textures.h"
#include "sdl_test_support.h"

using eng::sdl::ImageDecoder;
using namespace sdltest;

namespace {

SDL_Color firstPixel(SDL_Surface* s) {
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const Uint8* p = static_cast<const Uint8*>(c->pixels);
  SDL_Color out{p[0], p[1], p[2], p[3]};
  SDL_FreeSurface(c);
  return out;
}

// Waits (boundedly) until `n` decodes are done.
bool waitReady(ImageDecoder& d, std::size_t n) {
  for (int i = 0; i < 2000 && d.ready().size() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return d.ready().size() >= n;
}

struct Files {
  TempDir dir;
  std::string red = dir.str() + "red.png", green = dir.str() + "green.png", broken = dir.str() + "broken.png";
  Files() {
    writePng(red, 30, 20, {255, 0, 0, 255});
    writePng(green, 10, 40, {0, 255, 0, 128});
    std::ofstream(broken) << "not a picture";
  }
};

TEST(ImageDecoder, RequestedFilesComeBackWholeAndOnce) {
  Files f;
  for (int threads : {0, 1, 3}) {
    SCOPED_TRACE(std::to_string(threads) + " threads");
    ImageDecoder d(threads);
    EXPECT_EQ(d.threaded(), threads > 0);
    d.request(f.red);
    d.request(f.green);
    d.request(f.red);  // asked twice, decoded once
    if (threads > 0) {
      ASSERT_TRUE(waitReady(d, 2));
      EXPECT_EQ(d.pending(), 2u);
    }
    for (const auto& [file, w, h, colour] :
         {std::tuple{f.red, 30, 20, SDL_Color{255, 0, 0, 255}}, std::tuple{f.green, 10, 40, SDL_Color{0, 255, 0, 128}}}) {
      SDL_Surface* s = d.take(file);
      ASSERT_NE(s, nullptr) << file;
      EXPECT_EQ(s->w, w);
      EXPECT_EQ(s->h, h);
      const SDL_Color got = firstPixel(s);
      EXPECT_EQ(got.r, colour.r);
      EXPECT_EQ(got.g, colour.g);
      EXPECT_EQ(got.a, colour.a);
      SDL_FreeSurface(s);
    }
    EXPECT_EQ(d.pending(), 0u);
    // Taken, then asked for again: decoded anew, not lost in the queue.
    d.request(f.red);
    SDL_Surface* again = d.take(f.red);
    ASSERT_NE(again, nullptr);
    SDL_FreeSurface(again);
  }
}

// A picture without transparency keeps an opaque format, so that a software renderer copies
// it without blending; one with transparency gets the alpha format.
TEST(ImageDecoder, AnOpaquePictureKeepsAnOpaqueFormat) {
  Files f;
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 10, 20, 30));
  const std::string opaque = f.dir.str() + "opaque.png";
  ASSERT_EQ(IMG_SavePNG(rgb, opaque.c_str()), 0);
  SDL_FreeSurface(rgb);
  for (int threads : {0, 2}) {
    ImageDecoder d(threads, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888);
    for (const auto& [file, want] : {std::pair{opaque, SDL_PIXELFORMAT_RGB888}, std::pair{f.green, SDL_PIXELFORMAT_ARGB8888}}) {
      d.request(file);
      SDL_Surface* s = d.take(file);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->format->format, static_cast<Uint32>(want)) << file << " with " << threads << " threads";
      SDL_FreeSurface(s);
    }
  }
}

TEST(ImageDecoder, ABrokenFileComesBackEmptyWithItsReason) {
  Files f;
  for (int threads : {0, 2}) {
    ImageDecoder d(threads);
    d.request(f.broken);
    std::string why;
    EXPECT_EQ(d.take(f.broken, &why), nullptr);
    EXPECT_FALSE(why.empty());
  }
}

TEST(ImageDecoder, UnwantedWorkIsDroppedAndNothingIsLeftBehind) {
  Files f;
  {
    ImageDecoder d(2);
    d.request(f.red);
    d.request(f.green);
    ASSERT_TRUE(waitReady(d, 2));
    d.keepOnly({f.green});
    EXPECT_EQ(d.ready(), std::vector<std::string>{f.green});
  }
  // Gone with work queued and decoded but never taken: joins, frees (the sanitizer build
  // checks for leaks).
  ImageDecoder busy(1);
  for (int i = 0; i < 50; ++i) busy.request(f.dir.str() + "missing" + std::to_string(i) + ".png");
  busy.request(f.red);
}

// Decoded pictures wait in memory until taken: once they fill the allowance no new decode
// starts, and taking one lets the next begin.
TEST(ImageDecoder, PicturesDecodedAheadAreBoundedInMemory) {
  Files f;
  const std::string blue = f.dir.str() + "blue.png";
  writePng(blue, 12, 12, {0, 0, 255, 255});
  ImageDecoder d(1, SDL_PIXELFORMAT_UNKNOWN, SDL_PIXELFORMAT_UNKNOWN, 1);  // one picture at a time
  for (const std::string& file : {f.red, f.green, blue}) d.request(file);
  ASSERT_TRUE(waitReady(d, 1));
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(d.ready().size(), 1u) << "no decode past the allowance";
  for (int taken = 0; taken < 3; ++taken) {
    ASSERT_TRUE(waitReady(d, 1)) << "after " << taken << " taken";
    const std::string next = d.ready().front();
    SDL_FreeSurface(d.take(next));
  }
  EXPECT_EQ(d.pending(), 0u);
}

// Through the backend with decode threads: a new screen's pictures are decoded ahead and
// made into textures during its fade, and the frame that needs one still gets it whole.
TEST(ImageDecoder, ABackendWithThreadsLoadsTheScreensPicturesAhead) {
  FixtureAssets assets;
  for (const char* name : {"a", "b"}) assets.addPng(std::string("img2/Threads/") + name + ".png", 40, 40, {200, 80, 40, 255});
  eng::Engine engine;
  engine.console().setQuiet(true);
  eng::sdl::BackendOptions o;
  o.width = 480, o.height = 320, o.headless = true, o.assetsDir = assets.dir(), o.decodeThreads = 2;
  eng::sdl::Backend backend(engine, o);
  ASSERT_TRUE(backend.ok()) << backend.error();
  struct Pictures : eng::Screen {
    void create(const eng::Params&) override {
      for (const char* p : {"img2/Threads/a.png", "img2/Threads/b.png"}) {
        auto img = eng::Image::create(p, 40, 40);
        img->moveTo(100, 100);
        view()->insert(img);
      }
    }
  };
  engine.screens().registerScreen("pictures", [] { return std::make_unique<Pictures>(); });
  engine.screens().gotoScene("pictures");
  engine.frame(0);
  for (int i = 0; i < 2000 && backend.loadedPictures() < 2; ++i) {
    backend.draw();  // the fade starts at alpha 0: nothing needs them yet
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(backend.loadedPictures(), 2u);

  TempDir out;
  engine.frame(600000);
  ASSERT_TRUE(backend.saveFrame(out.str() + "shown.png"));
  Picture p(out.str() + "shown.png");
  const SDL_Color c = p.at(100, 100);  // the pictures' centre
  EXPECT_EQ(c.r, 200);
  EXPECT_EQ(c.g, 80);
}

}  // namespace

namespace {

// A large picture goes to its texture a band at a time and is drawn only once whole; a
// frame that needs it sooner gets the rest at once.
TEST(ImageDecoder, ALargePictureIsCopiedInBandsAndNeverDrawnHalfFilled) {
  TempDir dir;
  fs::create_directories(dir.path() / "img2");
  SDL_Surface* art = SDL_CreateRGBSurfaceWithFormat(0, 64, 640, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(art, nullptr, SDL_MapRGBA(art->format, 255, 0, 0, 255));
  SDL_Rect bottom{0, 600, 64, 40};
  SDL_FillRect(art, &bottom, SDL_MapRGBA(art->format, 0, 0, 255, 255));
  ASSERT_EQ(IMG_SavePNG(art, (dir.path() / "img2/tall.png").c_str()), 0);
  SDL_FreeSurface(art);

  SurfaceRenderer out(64, 640);
  ASSERT_TRUE(out.ok());
  SDL_Renderer* r = out.renderer;
  {
    eng::sdl::ImageFiles files(dir.str(), nullptr);
    eng::sdl::ImageTextures textures(r, files, nullptr, nullptr, 2);
    ASSERT_TRUE(textures.prefetch("img2/tall.png", 1));
    for (int i = 0; i < 2000 && textures.uploading() == 0; ++i) {
      textures.uploadReady(0);  // one band a call
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(textures.uploading(), 1u);
    EXPECT_EQ(textures.size(), 0u) << "not usable while part filled";

    const eng::sdl::ImageTexture& t = textures.get("img2/tall.png", 1);
    ASSERT_NE(t.texture, nullptr);
    EXPECT_EQ(textures.uploading(), 0u);
    EXPECT_EQ(textures.size(), 1u);
    SDL_RenderCopy(r, t.texture, nullptr, nullptr);
    SDL_RenderPresent(r);
    EXPECT_EQ(out.at(10, 639).b, 255) << "the last band is there";
    EXPECT_EQ(out.at(10, 0).r, 255);
  }
}

}  // namespace
