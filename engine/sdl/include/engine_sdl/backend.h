#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/engine.h"

// SDL2 backend. This header names no SDL type, so callers need not include SDL.
namespace eng::sdl {

struct BackendOptions {
  std::string title = "Mirelune";
  int width = 960;  // window size in window units
  int height = 640;
  bool fullscreen = false;
  bool resizable = true;
  // Hidden window (offscreen or dummy video), software renderer, dummy audio: the driver's
  // and the tests' setting. Draws only when asked (saveFrame, capture).
  bool headless = false;
  bool software = false;  // force the software renderer
  bool vsync = true;      // ask the accelerated renderer to wait for the display's refresh
  std::string assetsDir;  // ends with '/'; default SDL_GetBasePath() + "assets/"
  // Threads that decode a new screen's pictures during its fade; -1: a few, or none when
  // headless (every picture is then decoded on the frame that loads it: the same frames
  // on every run).
  int decodeThreads = -1;
};

// The decode threads a windowed app gets: a few, leaving cores to the rest of the system.
int defaultDecodeThreads();

// Owns SDL, the window, the renderer, texture and font caches and the audio device, and
// installs into the engine's services: text metrics, image info, audio (silent when no
// device opens, with one console line), object capture, the assets folder and the viewport.
class Backend {
 public:
  Backend(Engine& engine, BackendOptions opts);
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  bool ok() const;
  const std::string& error() const;

  // Feeds pending SDL events to the engine at its current time: touches (through the
  // letterbox), lifecycle events, the back key, window resizes. False once quit was asked.
  bool pumpEvents();
  // Draws the stage into the window and presents it.
  void draw();
  // Waits until the renderer has carried out everything drawn so far (an accelerated
  // renderer queues its work): benchmarks time the frame, not its queueing.
  void finish();
  // Draws the current frame offscreen at the window size and writes a PNG.
  bool saveFrame(const std::string& pngPath);
  void resize(int w, int h);
  bool accelerated() const;
  // Whether presenting waits for the display's refresh.
  bool vsync() const;
  // The SDL render driver in use ("software", "opengl", ...).
  std::string rendererName() const;
  // Frames drawn anew so far; a frame that would draw what the last one drew is shown from it.
  std::uint64_t framesDrawn() const;
  // Picture files loaded now (one per file, however many screens show it).
  std::size_t loadedPictures() const;
  // Bytes of the pictures held: loaded, being copied to a texture, or decoded and waiting.
  std::uint64_t pictureBytes() const;
  // Sound effects played so far (the driver reports them as clicks).
  int soundsPlayed() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Code points of a UTF-8 text that the named font ("Roboto-Bold", the system fonts) cannot
// draw, as a readable list ("U+2192 ..."); empty when it draws them all or cannot be opened
// (then `error` is set). Opens fonts from assetsDir + "fonts/".
std::string missingGlyphs(const std::string& fontName, const std::string& utf8,
                          const std::string& assetsDir, std::string* error = nullptr);

// The app's main loop: builds the backend, calls start once, then runs frames at 60 per
// second on the real clock until quit. Returns the process exit code.
int runApp(BackendOptions opts, const std::function<void(Engine&)>& start);

}  // namespace eng::sdl
