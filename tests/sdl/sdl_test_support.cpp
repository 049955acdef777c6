#include "sdl_test_support.h"

#include <random>

#include <SDL_image.h>

namespace sdltest {

TempDir::TempDir() {
  std::random_device rd;
  path_ = fs::temp_directory_path() / ("mirelune-sdl-" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void writePng(const fs::path& file, int w, int h, SDL_Color c) {
  fs::create_directories(file.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

FixtureAssets::FixtureAssets() {
  fs::create_directory_symlink(fs::path(MIRELUNE_ASSETS_DIR) / "fonts", tmp_.path() / "fonts");
}

Headless::Headless(int w, int h, std::string assetsDir) {
  engine.console().setQuiet(true);
  eng::sdl::BackendOptions o;
  o.width = w;
  o.height = h;
  o.headless = true;
  o.assetsDir = std::move(assetsDir);
  backend = std::make_unique<eng::sdl::Backend>(engine, o);
}

Picture::Picture(const std::string& file) {
  if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
    surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
}

Picture::~Picture() {
  if (surface) SDL_FreeSurface(surface);
}

SDL_Color Picture::at(int x, int y) const {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  const Uint8* p = row + 4 * x;
  return SDL_Color{p[0], p[1], p[2], p[3]};
}

SurfaceRenderer::SurfaceRenderer(int w, int h) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
}

SurfaceRenderer::~SurfaceRenderer() {
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
}

SDL_Color SurfaceRenderer::at(int x, int y) const {
  const Uint32 px = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
  SDL_Color c;
  SDL_GetRGBA(px, surface->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

bool consoleHas(const eng::Engine& engine, const std::string& part) { return consoleCount(engine, part) > 0; }

int consoleCount(const eng::Engine& engine, const std::string& part) {
  int n = 0;
  for (const auto& line : const_cast<eng::Engine&>(engine).console().all()) {
    if (line.text.find(part) != std::string::npos) ++n;
  }
  return n;
}

}  // namespace sdltest
