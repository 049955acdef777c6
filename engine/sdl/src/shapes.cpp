#include "engine_sdl/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine_sdl/draw_list.h"

namespace eng::sdl {

namespace {

Uint8 channel(double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

SDL_Vertex vertex(SDL_FPoint p, SDL_Color c, SDL_FPoint uv = {0, 0}) { return SDL_Vertex{p, c, uv}; }

double mappedScale(const Affine& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

}  // namespace

SDL_Color toSdlColor(const Color& c, double alpha) {
  return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

namespace {

// An unrotated, unflipped quad: corners clockwise from the top left on an axis-aligned box.
bool isUprightBox(const SDL_FPoint c[4], const SDL_FPoint uv[4]) {
  return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[0].x < c[1].x &&
         c[0].y < c[3].y && uv[0].y == uv[1].y && uv[2].y == uv[3].y && uv[0].x == uv[3].x && uv[1].x == uv[2].x &&
         uv[0].x < uv[1].x && uv[0].y < uv[3].y;
}

}  // namespace

void drawTexturedQuad(SDL_Renderer* r, SDL_Texture* tex, const SDL_FPoint corners[4], const SDL_FPoint uv[4],
                      SDL_Color color) {
  // Upright pictures take the renderer's blit path, far cheaper in software than triangles.
  int tw = 0, th = 0;
  if (tex && isUprightBox(corners, uv) && SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) == 0) {
    const SDL_Rect src{static_cast<int>(std::lround(uv[0].x * tw)), static_cast<int>(std::lround(uv[0].y * th)),
                       static_cast<int>(std::lround((uv[1].x - uv[0].x) * tw)),
                       static_cast<int>(std::lround((uv[3].y - uv[0].y) * th))};
    const SDL_FRect dst{corners[0].x, corners[0].y, corners[1].x - corners[0].x, corners[3].y - corners[0].y};
    SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(tex, color.a);
    SDL_RenderCopyF(r, tex, &src, &dst);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return;
  }
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = vertex(corners[i], color, uv[i]);
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, tex, v, 4, kIndices, 6);
}

void drawTexturedPolygon(SDL_Renderer* r, SDL_Texture* tex, const SDL_FPoint* corners, const SDL_FPoint* uv, int n,
                         SDL_Color color) {
  if (n < 3 || n > 8) return;
  SDL_Vertex v[8];
  int idx[18];
  for (int i = 0; i < n; ++i) v[i] = vertex(corners[i], color, uv[i]);
  int k = 0;
  for (int i = 1; i + 1 < n; ++i) idx[k++] = 0, idx[k++] = i, idx[k++] = i + 1;
  SDL_RenderGeometry(r, tex, v, n, idx, k);
}

void fillConvex(DrawList& out, const std::vector<SDL_FPoint>& pts, SDL_Color color) {
  if (pts.size() < 3 || color.a == 0) return;
  std::vector<SDL_Vertex> v;
  v.reserve(pts.size());
  for (auto p : pts) v.push_back(vertex(p, color));
  std::vector<int> idx;
  idx.reserve((pts.size() - 2) * 3);
  for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
  out.mesh(v, idx);
}

void fillBand(DrawList& out, const std::vector<SDL_FPoint>& outer, const std::vector<SDL_FPoint>& inner,
              SDL_Color color) {
  const int n = static_cast<int>(std::min(outer.size(), inner.size()));
  if (n < 2 || color.a == 0) return;
  std::vector<SDL_Vertex> v;
  v.reserve(2 * n);
  for (int i = 0; i < n; ++i) {
    v.push_back(vertex(outer[i], color));
    v.push_back(vertex(inner[i], color));
  }
  std::vector<int> idx;
  idx.reserve(6 * n);
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * j, i1 = 2 * j + 1;
    idx.insert(idx.end(), {o0, o1, i1, o0, i1, i0});
  }
  out.mesh(v, idx);
}

void strokePolyline(DrawList& out, const std::vector<SDL_FPoint>& pts, float width, SDL_Color color) {
  if (pts.size() < 2 || width <= 0 || color.a == 0) return;
  const float h = width / 2;
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  auto addQuad = [&](SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d) {
    int base = static_cast<int>(v.size());
    for (auto p : {a, b, c, d}) v.push_back(vertex(p, color));
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  };
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    SDL_FPoint p = pts[i], q = pts[i + 1];
    float dx = q.x - p.x, dy = q.y - p.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-4f) continue;
    float nx = -dy / len * h, ny = dx / len * h;
    addQuad({p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}, {p.x - nx, p.y - ny});
  }
  // Round joins where segments meet.
  const int seg = std::clamp(static_cast<int>(width), 8, 32);
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
    int centre = static_cast<int>(v.size());
    v.push_back(vertex(pts[i], color));
    for (int k = 0; k <= seg; ++k) {
      double t = 2 * M_PI * k / seg;
      v.push_back(vertex({pts[i].x + h * static_cast<float>(std::cos(t)), pts[i].y + h * static_cast<float>(std::sin(t))},
                         color));
      if (k > 0) idx.insert(idx.end(), {centre, centre + k, centre + k + 1});
    }
  }
  if (idx.empty()) return;
  out.mesh(v, idx);
}

std::vector<SDL_FPoint> ellipsePoints(const Affine& m, Point centre, double rx, double ry) {
  double pixelRadius = std::max(rx, ry) * mappedScale(m);
  int n = std::clamp(static_cast<int>(std::ceil(2 * M_PI * pixelRadius / 3)), 24, 256);
  std::vector<SDL_FPoint> pts;
  pts.reserve(n);
  for (int i = 0; i < n; ++i) {
    double t = 2 * M_PI * i / n;
    pts.push_back(toFPoint(m.apply({centre.x + rx * std::cos(t), centre.y + ry * std::sin(t)})));
  }
  return pts;
}

}  // namespace eng::sdl
