#include "engine_sdl/fitted_textures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace eng::sdl {

namespace {

int q(double v, double unit) { return static_cast<int>(std::lround(v * unit)); }

bool isUpright(const SDL_FPoint c[4], const SDL_FPoint uv[4]) {
  return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[0].x < c[1].x &&
         c[0].y < c[3].y && uv[0].x < uv[1].x && uv[0].y < uv[3].y;
}

// uv spans an axis-aligned rect in corner order (possibly mirrored).
bool uvIsRect(const SDL_FPoint uv[4]) {
  return uv[0].y == uv[1].y && uv[2].y == uv[3].y && uv[0].x == uv[3].x && uv[1].x == uv[2].x;
}

// Runs draw with `target` as the render target, then puts the previous target back.
template <typename F>
bool drawInto(SDL_Renderer* r, SDL_Texture* target, F&& draw) {
  SDL_Texture* prev = SDL_GetRenderTarget(r);
  if (SDL_SetRenderTarget(r, target) != 0) return false;
  Uint8 cr, cg, cb, ca;
  SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &ca);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
  bool ok = draw();
  SDL_SetRenderTarget(r, prev);
  return ok;
}

// Source pixels are copied, modulated, without blending onto the transparent clear (which
// would darken soft edges).
struct PlainSource {
  SDL_Texture* t;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  PlainSource(SDL_Texture* tex, SDL_Color mod) : t(tex) {
    SDL_GetTextureBlendMode(t, &blend);
    SDL_GetTextureColorMod(t, &r, &g, &b);
    SDL_GetTextureAlphaMod(t, &a);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(t, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(t, mod.a);
  }
  ~PlainSource() {
    SDL_SetTextureBlendMode(t, blend);
    SDL_SetTextureColorMod(t, r, g, b);
    SDL_SetTextureAlphaMod(t, a);
  }
};

}  // namespace

bool FittedTextures::Key::operator==(const Key& o) const {
  return tex == o.tex && kind == o.kind && color == o.color && std::equal(s, s + 4, o.s) && std::equal(g, g + 4, o.g);
}

std::size_t FittedTextures::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>{}(k.tex) ^ static_cast<std::size_t>(k.kind) ^ (std::size_t{k.color} << 8);
  for (int v : k.s) h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
  for (int v : k.g) h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
  return h;
}

FittedTextures::FittedTextures(SDL_Renderer* renderer, Limits limits) : r_(renderer), base_(limits), limits_(limits) {
  limits_.maxEntries = base_.maxEntries = std::max<std::size_t>(1, limits_.maxEntries);
  SDL_RendererInfo info;
  enabled_ = r_ && SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED) == 0 &&
             (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

FittedTextures::~FittedTextures() { clear(); }

void FittedTextures::fitOutput(int w, int h) {
  const std::size_t screen = static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0));
  limits_.maxPixels = std::max(base_.maxPixels, screen * 5 / 2);
  limits_.maxEntries = std::max<std::size_t>(base_.maxEntries, 4096);
  while (!lru_.empty() && (lru_.size() > limits_.maxEntries || pixels_ > limits_.maxPixels)) drop(std::prev(lru_.end()));
}

void FittedTextures::clear() {
  for (Entry& e : lru_) SDL_DestroyTexture(e.copy);
  lru_.clear();
  index_.clear();
  seen_.clear();
  pixels_ = 0;
}

std::size_t FittedTextures::countFor(SDL_Texture* tex) const {
  return static_cast<std::size_t>(std::count_if(lru_.begin(), lru_.end(), [&](const Entry& e) { return e.key.tex == tex; }));
}

void FittedTextures::forget(SDL_Texture* tex) {
  if (!tex) return;
  for (auto it = lru_.begin(); it != lru_.end();) {
    auto next = std::next(it);
    if (it->key.tex == tex) drop(it);
    it = next;
  }
  for (auto it = seen_.begin(); it != seen_.end();) it = it->tex == tex ? seen_.erase(it) : std::next(it);
}

void FittedTextures::drop(List::iterator it) {
  pixels_ -= static_cast<std::size_t>(it->w) * static_cast<std::size_t>(it->h);
  SDL_DestroyTexture(it->copy);
  index_.erase(it->key);
  lru_.erase(it);
}

const FittedTextures::Entry* FittedTextures::find(const Key& key, bool* firstSight) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->used = frame_;
    return &*it->second;
  }
  if (seen_.size() > 4096) seen_.clear();
  *firstSight = seen_.insert(key).second;
  return nullptr;
}

bool FittedTextures::makeRoom(std::size_t area) {
  auto full = [&] { return lru_.size() + 1 > limits_.maxEntries || pixels_ + area > limits_.maxPixels; };
  while (!lru_.empty() && full()) {
    auto oldest = std::prev(lru_.end());
    if (frame_ > 0 && oldest->used + 1 >= frame_) return false;
    drop(oldest);
  }
  return !full();
}

const FittedTextures::Entry* FittedTextures::insert(const Key& key, SDL_Texture* copy, int w, int h) {
  seen_.erase(key);
  lru_.push_front(Entry{key, copy, w, h, frame_});
  index_[key] = lru_.begin();
  pixels_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  return &lru_.front();
}

void FittedTextures::blit(SDL_Texture* tex, const SDL_Rect* src, const SDL_Rect& dst, SDL_Color color) {
  SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(tex, color.a);
  SDL_RenderCopy(r_, tex, src, &dst);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
}

SDL_Texture* FittedTextures::build(const Key& key, SDL_Texture* tex, const SDL_FPoint corners[4],
                                   const SDL_FPoint uv[4], int w, int h, SDL_FPoint shift, SDL_Color color) {
  SDL_Texture* copy = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!copy) return nullptr;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_GetTextureScaleMode(tex, &scale);
  bool ok = drawInto(r_, copy, [&] {
    static const SDL_Color kWhite{255, 255, 255, 255};
    PlainSource plain(tex, key.kind == 0 ? color : kWhite);  // triangles take it from the vertices
    if (key.kind == 0) {
      const SDL_Rect src{key.s[0], key.s[1], key.s[2], key.s[3]};
      return SDL_RenderCopy(r_, tex, &src, nullptr) == 0;
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i)
      v[i] = SDL_Vertex{{corners[i].x - shift.x, corners[i].y - shift.y}, color, uv[i]};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    return SDL_RenderGeometry(r_, tex, v, 4, kIndices, 6) == 0;
  });
  if (!ok) {
    SDL_DestroyTexture(copy);
    return nullptr;
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(copy, scale);
  return copy;
}

bool FittedTextures::draw(SDL_Texture* tex, const SDL_FPoint c[4], const SDL_FPoint uv[4], SDL_Color color) {
  if (!enabled_ || !tex) return false;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;

  Key key;
  key.tex = tex;
  key.color = Uint32{color.r} << 24 | Uint32{color.g} << 16 | Uint32{color.b} << 8 | color.a;
  const bool plain = key.color == 0xffffffffu;
  SDL_Rect dst;
  SDL_FPoint shift{0, 0};
  if (isUpright(c, uv)) {
    const SDL_Rect src{q(uv[0].x, tw), q(uv[0].y, th), q(uv[1].x - uv[0].x, tw), q(uv[3].y - uv[0].y, th)};
    const int x0 = q(c[0].x, 1), y0 = q(c[0].y, 1);
    dst = {x0, y0, q(c[1].x, 1) - x0, q(c[3].y, 1) - y0};
    if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return false;
    if (dst.w == src.w && dst.h == src.h && plain) {  // already 1:1: no copy needed
      blit(tex, &src, dst, color);
      return true;
    }
    key.kind = 0;
    key.s[0] = src.x, key.s[1] = src.y, key.s[2] = src.w, key.s[3] = src.h;
    key.g[0] = dst.w, key.g[1] = dst.h;
  } else {
    if (!uvIsRect(uv)) return false;
    const float ex = c[1].x - c[0].x, ey = c[1].y - c[0].y, fx = c[3].x - c[0].x, fy = c[3].y - c[0].y;
    // Only parallelograms (affine maps) keep their shape when moved.
    if (std::abs(c[0].x + ex + fx - c[2].x) > 0.05f || std::abs(c[0].y + ey + fy - c[2].y) > 0.05f) return false;
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
      minX = std::min(minX, c[i].x), maxX = std::max(maxX, c[i].x);
      minY = std::min(minY, c[i].y), maxY = std::max(maxY, c[i].y);
    }
    const int w = static_cast<int>(std::ceil(maxX - minX - 1e-3f));
    const int h = static_cast<int>(std::ceil(maxY - minY - 1e-3f));
    if (w <= 0 || h <= 0) return false;
    dst = {q(minX, 1), q(minY, 1), w, h};
    shift = {minX, minY};
    key.kind = 1;
    key.s[0] = q(uv[0].x, 4.0 * tw), key.s[1] = q(uv[0].y, 4.0 * th);
    key.s[2] = q(uv[2].x, 4.0 * tw), key.s[3] = q(uv[2].y, 4.0 * th);
    key.g[0] = q(ex, 16), key.g[1] = q(ey, 16), key.g[2] = q(fx, 16), key.g[3] = q(fy, 16);
  }
  const std::size_t area = static_cast<std::size_t>(dst.w) * static_cast<std::size_t>(dst.h);
  if (area * 2 > limits_.maxPixels) return false;

  bool firstSight = false;
  const Entry* e = find(key, &firstSight);
  if (!e) {
    if (firstSight || !makeRoom(area)) return false;
    SDL_Texture* copy = build(key, tex, c, uv, dst.w, dst.h, shift, color);
    if (!copy) return false;
    e = insert(key, copy, dst.w, dst.h);
  }
  dst.w = e->w, dst.h = e->h;  // a near-equal shape may have rounded to another size
  blit(e->copy, nullptr, dst, SDL_Color{255, 255, 255, 255});
  return true;
}

}  // namespace eng::sdl
