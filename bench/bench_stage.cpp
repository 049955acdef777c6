#include "bench_stage.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>

#include <SDL.h>
#include <SDL_image.h>

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr int kPictures = 10;

std::string picturePath(int i) { return "img2/Bench/picture" + std::to_string(i) + ".png"; }

// A soft-edged disc on a transparent square, so blending does real work.
void writeDisc(const fs::path& file, int size, SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  auto* px = static_cast<Uint8*>(s->pixels);
  const double r = size / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
      double a = std::clamp(r - d, 0.0, 1.0);
      Uint8* p = px + y * s->pitch + 4 * x;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = static_cast<Uint8>(a * 255);
    }
  }
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

}  // namespace

void writeBenchAssets(const std::string& assetsDir) {
  fs::create_directories(fs::path(assetsDir) / "img2/Bench");
  std::error_code ec;
  fs::create_directory_symlink(fs::path(MIRELUNE_ASSETS_DIR) / "fonts", fs::path(assetsDir) / "fonts", ec);
  for (int i = 0; i < kPictures; ++i) {
    SDL_Color c{static_cast<Uint8>(60 + 19 * i), static_cast<Uint8>(200 - 15 * i), static_cast<Uint8>(90 + 16 * i),
                255};
    std::string plain = assetsDir + picturePath(i);
    writeDisc(plain, 64, c);
    writeDisc(eng::variantPath(plain, "@2x"), 128, c);
  }
}

eng::Group& buildBenchStage(eng::Engine& engine, int pictures) {
  std::mt19937 rng(20240611);
  auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
  const eng::Viewport& v = engine.viewport();
  auto view = eng::Group::create();
  engine.stage().insert(view);
  for (int i = 0; i < pictures; ++i) {
    double size = uni(20, 80);
    auto img = eng::Image::create(picturePath(i % kPictures), size, size);
    img->moveTo(uni(v.left, v.right), uni(v.top, v.bottom));
    img->setRotation(i % 3 == 0 ? uni(0, 360) : 0);
    img->setScale(i % 4 == 0 ? 1.3 : 1, i % 4 == 0 ? 1.3 : 1);
    img->setAlpha(i % 5 == 0 ? 0.6 : 1);
    view->insert(img);
  }
  const char* words[] = {"Glucose", "Pyruvate", "ATP", "NADH", "Acetyl CoA", "FADH2", "Citrate", "H+ gradient"};
  for (int i = 0; i < pictures / 4; ++i) {
    eng::TextOptions o;
    o.text = words[i % 8];
    if (i % 5 == 0) o.text += " moves into the matrix, where the cycle turns once more";
    o.size = 10 + (i % 4) * 3;
    o.width = i % 5 == 0 ? 160 : 0;
    o.embossed = i % 7 == 0;
    auto t = eng::Text::create(o);
    t->moveTo(uni(v.left + 40, v.right - 40), uni(v.top + 10, v.bottom - 10));
    view->insert(t);
  }
  return *view;
}

double monotonicSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

}  // namespace bench
