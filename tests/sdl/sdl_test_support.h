#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/engine.h"
#include "engine_sdl/backend.h"

namespace sdltest {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }
  std::string str() const { return path_.string() + "/"; }

 private:
  fs::path path_;
};

// Writes a w x h PNG of one colour, creating folders as needed.
void writePng(const fs::path& file, int w, int h, SDL_Color color);

// An assets folder with the real fonts linked in, for art the test makes itself.
class FixtureAssets {
 public:
  FixtureAssets();
  std::string dir() const { return tmp_.str(); }
  void addPng(const std::string& relPath, int w, int h, SDL_Color color) const {
    writePng(tmp_.path() / relPath, w, h, color);
  }

 private:
  TempDir tmp_;
};

// A headless engine and backend at a window size.
struct Headless {
  explicit Headless(int w = 480, int h = 320, std::string assetsDir = MIRELUNE_ASSETS_DIR);
  eng::Engine engine;
  std::unique_ptr<eng::sdl::Backend> backend;
};

// A pixel of a PNG as RGBA; the surface is loaded with IMG_Load.
struct Picture {
  explicit Picture(const std::string& file);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool ok() const { return surface != nullptr; }
  int width() const { return surface ? surface->w : 0; }
  int height() const { return surface ? surface->h : 0; }
  SDL_Color at(int x, int y) const;
  SDL_Surface* surface = nullptr;
};

// A software renderer drawing into a w x h ARGB8888 surface that the test reads back.
struct SurfaceRenderer {
  SurfaceRenderer(int w, int h);
  ~SurfaceRenderer();
  SurfaceRenderer(const SurfaceRenderer&) = delete;
  SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;
  bool ok() const { return renderer != nullptr; }
  SDL_Color at(int x, int y) const;  // what the surface holds now
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

bool consoleHas(const eng::Engine& engine, const std::string& part);
int consoleCount(const eng::Engine& engine, const std::string& part);

}  // namespace sdltest
