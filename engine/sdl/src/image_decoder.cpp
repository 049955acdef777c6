#include "engine_sdl/image_decoder.h"

#include <SDL_image.h>

namespace eng::sdl {

namespace {

std::size_t bytesOf(const SDL_Surface* s) {
  return s ? static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h) : 0;
}

}  // namespace

ImageDecoder::ImageDecoder(int threads, Uint32 withAlpha, Uint32 opaque, std::size_t aheadBytes)
    : withAlpha_(withAlpha), opaque_(opaque), aheadBytes_(aheadBytes) {
  for (int i = 0; i < threads; ++i) {
    workers_.emplace_back([this] {
      work();
      SDL_TLSCleanup();  // SDL's per-thread error text: only its own threads free it by themselves
    });
  }
}

ImageDecoder::~ImageDecoder() {
  {
    std::lock_guard<std::mutex> lock(m_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
  for (auto& [file, job] : jobs_)
    if (job.surface) SDL_FreeSurface(job.surface);
}

void ImageDecoder::request(const std::string& file) {
  if (!threaded()) return;
  {
    std::lock_guard<std::mutex> lock(m_);
    if (!jobs_.emplace(file, Job{}).second) return;
    queue_.push_back(file);
  }
  wake_.notify_one();
}

void ImageDecoder::work() {
  std::unique_lock<std::mutex> lock(m_);
  for (;;) {
    // Decoded pictures wait in memory until taken: no new decode while they fill the allowance.
    wake_.wait(lock, [this] { return stop_ || (!queue_.empty() && held_ < aheadBytes_); });
    if (stop_) return;
    const std::string file = queue_.front();
    queue_.pop_front();
    auto it = jobs_.find(file);
    // Dropped while queued, or queued twice (taken, then asked for again).
    if (it == jobs_.end() || it->second.running || it->second.done) continue;
    it->second.running = true;
    lock.unlock();
    std::string error;
    SDL_Surface* s = decode(file, &error);
    lock.lock();
    it = jobs_.find(file);  // a running job is never erased
    it->second.surface = s;
    held_ += bytesOf(s);
    it->second.error = error;
    it->second.running = false;
    it->second.done = true;
    done_.notify_all();
  }
}

SDL_Surface* ImageDecoder::take(const std::string& file, std::string* error) {
  std::unique_lock<std::mutex> lock(m_);
  auto it = jobs_.find(file);
  if (it != jobs_.end() && (it->second.running || it->second.done)) {
    done_.wait(lock, [&] { return it->second.done; });
    SDL_Surface* s = it->second.surface;
    if (error) *error = it->second.error;
    jobs_.erase(it);
    release(bytesOf(s));
    return s;
  }
  if (it != jobs_.end()) jobs_.erase(it);  // still queued: the worker will skip it
  lock.unlock();
  return decode(file, error);
}

namespace {

// As SDL_CreateTextureFromSurface judges it: an alpha channel, a colour key or a palette
// entry that is not fully opaque.
bool hasTransparency(SDL_Surface* s) {
  if (s->format->Amask || SDL_HasColorKey(s)) return true;
  if (const SDL_Palette* p = s->format->palette) {
    for (int i = 0; i < p->ncolors; ++i)
      if (p->colors[i].a != SDL_ALPHA_OPAQUE) return true;
  }
  return false;
}

}  // namespace

SDL_Surface* ImageDecoder::decode(const std::string& file, std::string* error) const {
  SDL_Surface* s = IMG_Load(file.c_str());
  // An opaque picture keeps an opaque format: a software renderer then copies it without
  // blending.
  const Uint32 format = s ? (hasTransparency(s) ? withAlpha_ : opaque_) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  if (s && format != SDL_PIXELFORMAT_UNKNOWN && s->format->format != format) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0);
    SDL_FreeSurface(s);
    s = converted;
  }
  if (!s && error) *error = SDL_GetError();
  return s;
}

std::vector<std::string> ImageDecoder::ready() const {
  std::lock_guard<std::mutex> lock(m_);
  std::vector<std::string> out;
  for (const auto& [file, job] : jobs_)
    if (job.done) out.push_back(file);
  return out;
}

void ImageDecoder::keepOnly(const std::set<std::string>& keep) {
  std::lock_guard<std::mutex> lock(m_);
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (keep.count(it->first) || it->second.running) {
      ++it;
      continue;
    }
    release(bytesOf(it->second.surface));
    if (it->second.surface) SDL_FreeSurface(it->second.surface);
    it = jobs_.erase(it);
  }
}

void ImageDecoder::release(std::size_t bytes) {
  if (bytes == 0) return;
  held_ -= bytes;
  wake_.notify_all();
}

std::size_t ImageDecoder::heldBytes() const {
  std::lock_guard<std::mutex> lock(m_);
  return held_;
}

std::size_t ImageDecoder::pending() const {
  std::lock_guard<std::mutex> lock(m_);
  return jobs_.size();
}

}  // namespace eng::sdl
