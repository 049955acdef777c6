#include "engine_sdl/backend.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "engine_sdl/fitted_textures.h"
#include "engine_sdl/fonts.h"
#include "engine_sdl/frame_cache.h"
#include "engine_sdl/image_files.h"
#include "engine_sdl/image_textures.h"
#include "engine_sdl/input.h"
#include "engine_sdl/mixer_audio.h"
#include "engine_sdl/object_capture.h"
#include "engine_sdl/offscreen.h"
#include "engine_sdl/painter.h"
#include "engine_sdl/shapes.h"
#include "engine_sdl/text_textures.h"

namespace eng::sdl {

namespace {

// Without a display (or when asked), windows live offscreen and sound goes nowhere. An
// explicit SDL_VIDEODRIVER / SDL_AUDIODRIVER always wins.
void chooseDrivers(const BackendOptions& o) {
  bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
  if (!std::getenv("SDL_VIDEODRIVER") && (o.headless || noDisplay)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (!std::getenv("SDL_AUDIODRIVER") && o.headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  // One stream per device: no synthetic touches from the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Software drawing goes straight to the window's own framebuffer; otherwise SDL would
  // start a GL context only to show that framebuffer (slow to start, and other pixels).
  if (o.headless || o.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Decoded pictures are large and short-lived, and freed on another thread than the one that
// made them. glibc raises its mmap threshold after such frees, after which their memory stays
// with the process; a fixed threshold hands every large block back when it is freed.
void keepLargeBlocksReturnable() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

std::string defaultAssetsDir() {
  std::string dir;
  if (char* base = SDL_GetBasePath()) {
    dir = base;
    SDL_free(base);
  }
  return dir + "assets/";
}

}  // namespace

int defaultDecodeThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, 4); }

struct Backend::Impl {
  Engine& engine;
  BackendOptions opts;
  bool ok = false;
  std::string error;
  bool video = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool accelerated = false;
  bool vsync = false;
  std::string rendererName;
  double pixelScale = 1;  // output pixels per window unit

  std::unique_ptr<ImageFiles> files;
  std::unique_ptr<Fonts> fonts;
  std::unique_ptr<TtfTextMetrics> metrics;
  std::unique_ptr<FittedTextures> fitted;  // outlives the textures it copies
  std::unique_ptr<ImageTextures> textures;
  std::unique_ptr<TextTextures> texts;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<FrameCache> frame;  // the last frame shown, for still screens
  DrawList list;                      // the frame being recorded
  std::unique_ptr<SdlObjectCapture> capture;
  std::unique_ptr<MixerAudio> mixer;
  std::unique_ptr<SilentAudio> silent;
  std::unique_ptr<InputMapper> input;
  Services saved;  // what the engine had before, put back on destruction
  // Pictures and texts of newly created screens, loaded a few each frame during the fade
  // so that the frame that first shows them does not load them.
  std::deque<std::weak_ptr<const DisplayObject>> ahead;
  bool sweep = false;  // a screen was destroyed: release what it alone used

  Impl(Engine& e, BackendOptions o) : engine(e), opts(std::move(o)) {}
  LogFn log() {
    return [this](const std::string& line) { engine.console().write(line); };
  }
  bool start();
  void createRenderer();
  void openAudio();
  void installServices();
  void updateViewport();
  void paintStage();
  void recordStage(DrawList& out);
  void queueAhead(const DisplayObject& obj);
  void loadAhead(double budgetMs);
  void releaseUnused();
  void shutdown();
};

bool Backend::Impl::start() {
  chooseDrivers(opts);
  keepLargeBlocksReturnable();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL could not start: ") + SDL_GetError();
    return false;
  }
  video = true;
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (opts.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (opts.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (opts.headless) flags |= SDL_WINDOW_HIDDEN;
  window = SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts.width,
                            opts.height, flags);
  if (!window) {
    error = std::string("no window: ") + SDL_GetError();
    return false;
  }
  createRenderer();
  if (!renderer) {
    error = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  if (opts.assetsDir.empty()) opts.assetsDir = defaultAssetsDir();

  files = std::make_unique<ImageFiles>(opts.assetsDir, log());
  fonts = std::make_unique<Fonts>(opts.assetsDir + "fonts/", log());
  metrics = std::make_unique<TtfTextMetrics>(*fonts);
  fitted = std::make_unique<FittedTextures>(renderer);
  int threads = opts.decodeThreads;
  if (threads < 0) threads = opts.headless ? 0 : defaultDecodeThreads();
  textures = std::make_unique<ImageTextures>(renderer, *files, log(), fitted.get(), threads);
  texts = std::make_unique<TextTextures>(renderer, *fonts, fitted.get());
  painter = std::make_unique<Painter>(renderer, *textures, *texts, fitted.get());
  frame = std::make_unique<FrameCache>(renderer);
  capture = std::make_unique<SdlObjectCapture>(renderer, *painter, log());
  input = std::make_unique<InputMapper>(engine);
  openAudio();
  installServices();
  updateViewport();
  engine.screens().setHooks([this](const Group& view) { queueAhead(view); }, [this] { sweep = true; });
  return true;
}

namespace {

// The picture files a leaf object can show (a button's pressed face, a two-frame image's
// both frames).
void picturePaths(const DisplayObject& obj, std::vector<std::string>& out) {
  auto add = [&](const std::string& p) {
    if (!p.empty()) out.push_back(p);
  };
  switch (obj.kind()) {
    case Kind::Image:
      add(static_cast<const Image&>(obj).path());
      break;
    case Kind::Button: {
      const ButtonOptions& b = static_cast<const PushButton&>(obj).options();
      add(b.normal);
      add(b.pressed);
      break;
    }
    case Kind::TwoFrame:
      add(static_cast<const TwoFrameImage&>(obj).path(1));
      add(static_cast<const TwoFrameImage&>(obj).path(2));
      break;
    case Kind::Sprite:
      add(static_cast<const SpriteFrame&>(obj).sheet().path);
      break;
    default:
      break;
  }
}

void collectPaths(const DisplayObject& obj, std::vector<std::string>& out) {
  if (obj.isRemoved()) return;
  if (obj.kind() == Kind::Group) {
    for (const auto& child : static_cast<const Group&>(obj).children()) collectPaths(*child, out);
    return;
  }
  picturePaths(obj, out);
}

}  // namespace

void Backend::Impl::queueAhead(const DisplayObject& obj) {
  if (obj.kind() == Kind::Group) {
    for (const auto& child : static_cast<const Group&>(obj).children()) queueAhead(*child);
    return;
  }
  // Pictures start decoding on the decoder's threads at once; texts (and pictures when there
  // are no decode threads) are made a few each frame.
  if (obj.kind() != Kind::Text) {
    std::vector<std::string> paths;
    picturePaths(obj, paths);
    if (paths.empty()) return;  // nothing to load
    bool decoding = true;
    for (const std::string& p : paths) decoding = textures->prefetch(p, engine.viewport().contentScale) && decoding;
    if (decoding) return;
  }
  ahead.push_back(obj.weak_from_this());
}

void Backend::Impl::loadAhead(double budgetMs) {
  const Uint64 start = SDL_GetPerformanceCounter();
  textures->uploadReady(budgetMs);
  if (ahead.empty()) return;
  const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
  const double cs = engine.viewport().contentScale;
  std::vector<std::string> paths;
  while (!ahead.empty() && static_cast<double>(SDL_GetPerformanceCounter() - start) < budgetMs * ticksPerMs) {
    auto obj = ahead.front().lock();
    ahead.pop_front();
    if (!obj || obj->isRemoved()) continue;
    if (obj->kind() == Kind::Text) {
      texts->get(static_cast<const Text&>(*obj), cs);
      continue;
    }
    paths.clear();
    picturePaths(*obj, paths);
    for (const std::string& p : paths) textures->get(p, cs);
  }
}

// Pictures no object on the stage shows any more (the destroyed screen's own) are freed;
// a picture another screen still shows stays loaded.
void Backend::Impl::releaseUnused() {
  if (!sweep) return;
  sweep = false;
  std::vector<std::string> paths;
  collectPaths(engine.stage(), paths);
  textures->keepOnly(paths, engine.viewport().contentScale);
}

void Backend::Impl::createRenderer() {
  // Headless runs always draw in software: the same pixels on every machine.
  if (!opts.headless && !opts.software) {
    if (opts.vsync) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    rendererName = info.name ? info.name : "";
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void Backend::Impl::openAudio() {
  std::string why;
  mixer = MixerAudio::open(opts.assetsDir, log(), &why);
  if (!mixer) {
    silent = std::make_unique<SilentAudio>();
    engine.console().write("No audio device (" + why + "): running silent");
  }
}

void Backend::Impl::installServices() {
  Services& s = engine.services();
  saved = s;
  s.metrics = metrics.get();
  s.images = files.get();
  s.capture = capture.get();
  s.audio = mixer ? static_cast<Audio*>(mixer.get()) : silent.get();
  s.assetsDir = opts.assetsDir;
}

void Backend::Impl::updateViewport() {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0 || ww <= 0) ow = ww, oh = wh;
  pixelScale = ww > 0 ? static_cast<double>(ow) / ww : 1;
  if (fitted) fitted->fitOutput(ow, oh);
  engine.setViewport(computeViewport(ww, wh, pixelScale));
}

void Backend::Impl::recordStage(DrawList& out) {
  const Viewport& vp = engine.viewport();
  Affine view = Affine::scale(pixelScale, pixelScale) * Affine::translate(vp.offsetX, vp.offsetY) *
                Affine::scale(vp.scale, vp.scale);
  PaintContext ctx{vp.contentScale, vp.contentScale};
  painter->record(out, engine.stage(), view, 1, ctx);
}

void Backend::Impl::paintStage() {
  DrawList out;
  recordStage(out);
  out.replay(renderer, fitted.get());
}

void Backend::Impl::shutdown() {
  if (ok) {
    engine.screens().setHooks({}, {});
    Services& s = engine.services();
    s.metrics = saved.metrics;
    s.images = saved.images;
    s.capture = saved.capture;
    s.audio = saved.audio;
  }
  capture.reset();
  frame.reset();
  painter.reset();
  texts.reset();
  textures.reset();
  fitted.reset();
  metrics.reset();
  fonts.reset();
  mixer.reset();
  silent.reset();
  input.reset();
  files.reset();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  renderer = nullptr;
  window = nullptr;
  if (video) {
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
}

Backend::Backend(Engine& engine, BackendOptions opts) : impl_(std::make_unique<Impl>(engine, std::move(opts))) {
  impl_->ok = impl_->start();
  if (!impl_->ok) impl_->shutdown();
}

Backend::~Backend() { impl_->shutdown(); }

bool Backend::ok() const { return impl_->ok; }
const std::string& Backend::error() const { return impl_->error; }
bool Backend::accelerated() const { return impl_->accelerated; }
bool Backend::vsync() const { return impl_->vsync; }
std::string Backend::rendererName() const { return impl_->rendererName; }

std::uint64_t Backend::framesDrawn() const { return impl_->frame ? impl_->frame->drawn() : 0; }

std::size_t Backend::loadedPictures() const { return impl_->textures ? impl_->textures->size() : 0; }
std::uint64_t Backend::pictureBytes() const { return impl_->textures ? impl_->textures->bytes() : 0; }

int Backend::soundsPlayed() const {
  if (impl_->mixer) return impl_->mixer->soundsPlayed();
  return impl_->silent ? impl_->silent->soundsPlayed() : 0;
}

bool Backend::pumpEvents() {
  Impl& d = *impl_;
  if (!d.ok) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) d.frame->invalidate();
    if (e.type == SDL_WINDOWEVENT &&
        (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)) {
      d.updateViewport();
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(d.window, &ww, &wh);
    d.input->handle(e, d.engine.viewport(), ww, wh);
  }
  if (d.input->quitSeen()) d.engine.requestQuit();
  return !d.engine.quitRequested();
}

void Backend::draw() {
  Impl& d = *impl_;
  if (!d.ok) return;
  SDL_SetRenderTarget(d.renderer, nullptr);
  d.releaseUnused();
  d.loadAhead(6);
  d.list.clear();
  d.recordStage(d.list);
  FrameCache::Key key;
  SDL_GetRendererOutputSize(d.renderer, &key.w, &key.h);
  key.clear = toSdlColor(d.engine.background(), 1);
  key.clear.a = 255;
  key.texturesFreed = d.textures->released() + d.texts->released();
  d.frame->show(d.list, key, d.fitted.get());
  SDL_RenderPresent(d.renderer);
  d.texts->purge();
}

void Backend::finish() {
  Impl& d = *impl_;
  if (!d.ok) return;
  Uint32 px = 0;
  SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(d.renderer, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
}

bool Backend::saveFrame(const std::string& pngPath) {
  Impl& d = *impl_;
  if (!d.ok) return false;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(d.renderer, &w, &h) != 0) return false;
  d.releaseUnused();
  d.loadAhead(1e9);  // a shot shows the frame as it will look, not half loaded
  Color bg = d.engine.background();
  bg.a = 1;
  std::string error;
  bool ok = renderToPng(d.renderer, w, h, bg, [&] { d.paintStage(); }, pngPath, &error);
  if (!ok) d.engine.console().write("Frame not saved: " + error);
  d.texts->purge();
  return ok;
}

void Backend::resize(int w, int h) {
  Impl& d = *impl_;
  if (!d.ok || w <= 0 || h <= 0) return;
  SDL_SetWindowSize(d.window, w, h);
  d.updateViewport();
}

}  // namespace eng::sdl
