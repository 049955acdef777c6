#include "engine_sdl/clip.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

namespace {

// One axis of an upright quad: pixel edges p0 < p1 showing uv t0 < t1 of n texels, cut to
// [lo, hi] on whole texels. False when nothing of it lies inside.
bool cutAxis(float& p0, float& p1, float& t0, float& t1, float lo, float hi, int n, bool& cut) {
  if (p1 <= lo || p0 >= hi) return false;
  if (p0 >= lo && p1 <= hi) return true;
  const double a0 = p0, a1 = p1, u0 = t0, u1 = t1;
  const double k = (u1 - u0) / (a1 - a0);  // uv per pixel
  double n0 = a0, n1 = a1, s0 = u0, s1 = u1;
  if (a0 < lo) {
    double s = std::floor((u0 + (lo - a0) * k) * n) / n;
    if (s > s0) s0 = s, n0 = a0 + (s - u0) / k;
  }
  if (a1 > hi) {
    double s = std::ceil((u0 + (hi - a0) * k) * n) / n;
    if (s < s1) s1 = s, n1 = a0 + (s - u0) / k;
  }
  if (n0 != a0 || n1 != a1) cut = true;
  p0 = static_cast<float>(n0), p1 = static_cast<float>(n1);
  t0 = static_cast<float>(s0), t1 = static_cast<float>(s1);
  return true;
}

struct Vert {
  double x, y, u, v;
};

// One Sutherland-Hodgman pass against the half-plane where side(p) >= 0.
template <typename Side>
int clipAgainst(const Vert* in, int n, Vert* out, Side side) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const Vert& a = in[i];
    const Vert& b = in[(i + 1) % n];
    const double sa = side(a), sb = side(b);
    if (sa >= 0) out[m++] = a;
    if ((sa >= 0) != (sb >= 0)) {
      const double t = sa / (sa - sb);
      out[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
    }
  }
  return m;
}

}  // namespace

ClipBox outputBox(SDL_Renderer* r) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  return {0, 0, static_cast<float>(w), static_cast<float>(h)};
}

bool isUprightQuad(const SDL_FPoint c[4], const SDL_FPoint uv[4]) {
  return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x && c[0].x < c[1].x &&
         c[0].y < c[3].y && uv[0].y == uv[1].y && uv[2].y == uv[3].y && uv[0].x == uv[3].x && uv[1].x == uv[2].x &&
         uv[0].x < uv[1].x && uv[0].y < uv[3].y;
}

ClippedQuad clipQuad(const SDL_FPoint c[4], const SDL_FPoint uv[4], int tw, int th, const ClipBox& box) {
  ClippedQuad out;
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x), maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y), maxY = std::max(maxY, c[i].y);
  }
  if (maxX <= box.x0 || minX >= box.x1 || maxY <= box.y0 || minY >= box.y1) return out;
  if (minX >= box.x0 && maxX <= box.x1 && minY >= box.y0 && maxY <= box.y1) {
    out.count = 4;
    std::copy(c, c + 4, out.corners);
    std::copy(uv, uv + 4, out.uv);
    return out;
  }
  if (isUprightQuad(c, uv) && tw > 0 && th > 0) {
    float x0 = c[0].x, x1 = c[1].x, y0 = c[0].y, y1 = c[3].y;
    float u0 = uv[0].x, u1 = uv[1].x, v0 = uv[0].y, v1 = uv[3].y;
    if (!cutAxis(x0, x1, u0, u1, box.x0, box.x1, tw, out.cut)) return out;
    if (!cutAxis(y0, y1, v0, v1, box.y0, box.y1, th, out.cut)) return out;
    out.count = 4;
    out.corners[0] = {x0, y0}, out.corners[1] = {x1, y0}, out.corners[2] = {x1, y1}, out.corners[3] = {x0, y1};
    out.uv[0] = {u0, v0}, out.uv[1] = {u1, v0}, out.uv[2] = {u1, v1}, out.uv[3] = {u0, v1};
    return out;
  }
  // Four edges, each adding at most one point: at most eight.
  Vert a[8], b[8];
  for (int i = 0; i < 4; ++i) a[i] = {c[i].x, c[i].y, uv[i].x, uv[i].y};
  int n = 4;
  n = clipAgainst(a, n, b, [&](const Vert& p) { return p.x - box.x0; });
  n = clipAgainst(b, n, a, [&](const Vert& p) { return box.x1 - p.x; });
  n = clipAgainst(a, n, b, [&](const Vert& p) { return p.y - box.y0; });
  n = clipAgainst(b, n, a, [&](const Vert& p) { return box.y1 - p.y; });
  if (n < 3) return out;
  out.count = n;
  out.cut = true;
  for (int i = 0; i < n; ++i) {
    out.corners[i] = {static_cast<float>(a[i].x), static_cast<float>(a[i].y)};
    out.uv[i] = {static_cast<float>(a[i].u), static_cast<float>(a[i].v)};
  }
  return out;
}

}  // namespace eng::sdl
