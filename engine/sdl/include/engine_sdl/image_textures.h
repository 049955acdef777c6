#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine_sdl/fitted_textures.h"
#include "engine_sdl/image_decoder.h"
#include "engine_sdl/image_files.h"

namespace eng::sdl {

struct ImageTexture {
  SDL_Texture* texture = nullptr;  // null: nothing to draw
  int w = 0, h = 0;                // texture pixels
  double factor = 1;               // texture pixels per plain-file pixel
};

// One texture per file and variant, shared by every object that shows it.
class ImageTextures {
 public:
  // fitted, when given, drops its copies of a texture before it is freed; decodeThreads > 0
  // decodes requested pictures ahead on that many threads.
  ImageTextures(SDL_Renderer* renderer, const ImageFiles& files, LogFn log, FittedTextures* fitted = nullptr,
                int decodeThreads = 0);
  ~ImageTextures();
  ImageTextures(const ImageTextures&) = delete;
  ImageTextures& operator=(const ImageTextures&) = delete;

  // The texture for an image path at a content scale; texture is null when the path cannot
  // be drawn.
  const ImageTexture& get(const std::string& path, double contentScale);
  // Starts decoding the picture off this thread (false when there are no decode threads:
  // get() it instead).
  bool prefetch(const std::string& path, double contentScale);
  // Makes textures of prefetched pictures decoded so far, for at most about budgetMs: a large
  // picture is copied to its texture in bands over several calls.
  void uploadReady(double budgetMs);
  std::size_t size() const { return byFile_.size(); }
  // Bytes of every picture held: in textures, being copied to one, or decoded and waiting.
  std::uint64_t bytes() const;
  // Pictures whose textures are part filled.
  std::size_t uploading() const { return uploads_.size(); }
  // Frees every texture except those the given image paths open at this content scale.
  void keepOnly(const std::vector<std::string>& paths, double contentScale);
  // Textures freed so far: a drawn frame that names textures is only reused while none went.
  std::uint64_t released() const { return released_; }

 private:
  struct Wanted {
    std::string path;
    double contentScale = 1;
  };
  // A texture being filled band by band; it is drawn only once full.
  struct Upload {
    SDL_Surface* surface = nullptr;
    ImageTexture texture;
    int rows = 0;  // filled so far
  };
  ImageTexture load(const std::string& path, double contentScale, const ResolvedImage& first);
  bool create(Upload& u);
  // Fills bands until the upload is full (true) or the deadline passes.
  bool fill(Upload& u, Uint64 deadline);
  // Completes the upload and keeps its texture; null (and the upload dropped) when no
  // texture could be made.
  const ImageTexture* finish(std::map<std::string, Upload>::iterator it);
  void drop(Upload& u);

  SDL_Renderer* renderer_;
  const ImageFiles& files_;
  LogFn log_;
  FittedTextures* fitted_;
  std::map<std::string, ImageTexture> byFile_;
  ImageTexture none_;
  ImageDecoder decoder_;
  std::map<std::string, Wanted> wanted_;  // prefetched files by full path
  std::map<std::string, Upload> uploads_;  // by full path
  std::uint64_t released_ = 0;
};

}  // namespace eng::sdl
