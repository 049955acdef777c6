#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>

namespace eng::sdl {

// Decodes picture files to surfaces on worker threads, so that the frames of a screen's fade
// need not wait for its pictures; only the upload to a texture stays on the render thread.
// With no threads every decode runs when it is taken.
class ImageDecoder {
 public:
  // Surfaces come back converted (on the worker) to withAlpha, or to opaque when the picture
  // has no transparency; SDL_PIXELFORMAT_UNKNOWN keeps the file's own format. Decoded
  // surfaces not yet taken hold at most about aheadBytes (decodes under way may finish over
  // it).
  explicit ImageDecoder(int threads, Uint32 withAlpha = SDL_PIXELFORMAT_UNKNOWN,
                        Uint32 opaque = SDL_PIXELFORMAT_UNKNOWN, std::size_t aheadBytes = kAheadBytes);
  static constexpr std::size_t kAheadBytes = 32u << 20;
  ~ImageDecoder();
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  bool threaded() const { return !workers_.empty(); }
  // Starts decoding the file unless it is queued, being decoded or decoded already.
  void request(const std::string& file);
  // The decoded surface (the caller frees it; null when the file does not decode, with the
  // reason in *error), waiting for a decode already under way, or decoding here one that
  // was never started.
  SDL_Surface* take(const std::string& file, std::string* error = nullptr);
  // Files decoded and not yet taken.
  std::vector<std::string> ready() const;
  // Drops every request not in `keep`, decoded or not yet started.
  void keepOnly(const std::set<std::string>& keep);
  // Requests not yet taken.
  std::size_t pending() const;
  // Bytes of decoded surfaces not yet taken.
  std::size_t heldBytes() const;

 private:
  struct Job {
    bool running = false, done = false;
    SDL_Surface* surface = nullptr;
    std::string error;
  };
  void work();
  SDL_Surface* decode(const std::string& file, std::string* error) const;
  void release(std::size_t bytes);  // a decoded surface was taken or dropped

  mutable std::mutex m_;
  std::condition_variable wake_;  // workers: a job was queued, or stop
  std::condition_variable done_;  // takers: a job finished
  std::deque<std::string> queue_;
  std::map<std::string, Job> jobs_;
  bool stop_ = false;
  Uint32 withAlpha_, opaque_;
  std::size_t aheadBytes_;
  std::size_t held_ = 0;  // bytes of decoded surfaces not yet taken
  std::vector<std::thread> workers_;
};

}  // namespace eng::sdl
