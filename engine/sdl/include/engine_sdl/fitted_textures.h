#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include <SDL.h>

namespace eng::sdl {

// Copies of source textures already scaled (or turned) to the exact pixel size they are
// drawn at, and tinted and faded, so each frame is a plain 1:1 blended blit. SDL's software
// renderer scales through temporary surfaces, rasterises turned triangles slowly and takes a
// generic per-pixel path for colour or alpha modulation; accelerated renderers need none of
// this, so the cache stays off for them.
class FittedTextures {
 public:
  struct Limits {
    std::size_t maxEntries = 512;
    std::size_t maxPixels = 4u << 20;  // summed over all copies
  };

  // Enabled only when the renderer reports no SDL_RENDERER_ACCELERATED flag.
  explicit FittedTextures(SDL_Renderer* renderer) : FittedTextures(renderer, Limits{}) {}
  FittedTextures(SDL_Renderer* renderer, Limits limits);
  ~FittedTextures();
  FittedTextures(const FittedTextures&) = delete;
  FittedTextures& operator=(const FittedTextures&) = delete;

  bool enabled() const { return enabled_; }

  // Sizes the budget for a target of w x h pixels: the copies of a few full screens (a
  // full-window background at any content scale fits), never less than the given limits.
  void fitOutput(int w, int h);
  // Marks the start of a drawn frame. Once frames are counted, a copy used in this frame or
  // the last one is never dropped to make room: a new shape that does not fit is drawn the
  // usual way instead, so a stage larger than the budget costs more per extra picture, not
  // a rebuild of every copy each frame.
  void nextFrame() { ++frame_; }

  // Draws the textured quad (corners and uv as for drawTexturedQuad) with a 1:1 blit when it
  // can; false when the caller should draw it the usual way.
  bool draw(SDL_Texture* tex, const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color color);

  // Drops every copy made from tex; call before destroying it.
  void forget(SDL_Texture* tex);
  void clear();

  std::size_t size() const { return lru_.size(); }
  std::size_t pixels() const { return pixels_; }
  // Copies made from one source texture.
  std::size_t countFor(SDL_Texture* tex) const;

 private:
  struct Key {
    SDL_Texture* tex = nullptr;
    int kind = 0;             // 0 scaled upright, 1 general quad
    int s[4] = {0, 0, 0, 0};  // source rect, quarter texels
    int g[4] = {0, 0, 0, 0};  // output size, or edge vectors in 1/16 pixels
    Uint32 color = 0;         // tint and alpha baked into the copy
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    SDL_Texture* copy = nullptr;
    int w = 0, h = 0;
    std::uint64_t used = 0;  // the frame that last drew it
  };
  using List = std::list<Entry>;

  SDL_Texture* build(const Key& key, SDL_Texture* tex, const SDL_FPoint corners[4], const SDL_FPoint uv[4], int w,
                     int h, SDL_FPoint shift, SDL_Color color);
  const Entry* find(const Key& key, bool* firstSight);
  // Drops old copies until one of `area` pixels fits; false when only copies still in use
  // stand in the way.
  bool makeRoom(std::size_t area);
  const Entry* insert(const Key& key, SDL_Texture* copy, int w, int h);
  void drop(List::iterator it);
  void blit(SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect& dst, SDL_Color color);

  SDL_Renderer* r_;
  Limits base_;  // as constructed; fitOutput only raises it
  Limits limits_;
  std::uint64_t frame_ = 0;
  bool enabled_ = false;
  List lru_;  // most recently used first
  std::unordered_map<Key, List::iterator, KeyHash> index_;
  // Keys seen once: a copy is made only on the second sight, so shapes that change every
  // frame (a tweened turn) cost no more than before.
  std::unordered_set<Key, KeyHash> seen_;
  std::size_t pixels_ = 0;
};

}  // namespace eng::sdl
