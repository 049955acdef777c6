#include "engine_sdl/painter.h"

#include <cmath>

#include "engine_sdl/clip.h"
#include "engine_sdl/shapes.h"

namespace eng::sdl {

namespace {

void quadCorners(const Affine& m, const Rect& box, SDL_FPoint out[4]) {
  out[0] = toFPoint(m.apply({box.x, box.y}));
  out[1] = toFPoint(m.apply({box.right(), box.y}));
  out[2] = toFPoint(m.apply({box.right(), box.bottom()}));
  out[3] = toFPoint(m.apply({box.x, box.bottom()}));
}

std::vector<SDL_FPoint> rectOutline(const Affine& m, const Rect& b) {
  SDL_FPoint c[4];
  quadCorners(m, b, c);
  return {c[0], c[1], c[2], c[3]};
}

Rect inset(const Rect& b, double d) { return {b.x + d, b.y + d, b.w - 2 * d, b.h - 2 * d}; }

double mappedScale(const Affine& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

Color darker(const Color& c) { return {c.r * 0.35, c.g * 0.35, c.b * 0.35, c.a * 0.8}; }
Color lighter(const Color& c) {
  return {c.r + (1 - c.r) * 0.6, c.g + (1 - c.g) * 0.6, c.b + (1 - c.b) * 0.6, c.a * 0.6};
}

}  // namespace

void Painter::paint(const DisplayObject& obj, const Affine& parentToPixels, double parentAlpha,
                    const PaintContext& ctx) {
  DrawList list;
  record(list, obj, parentToPixels, parentAlpha, ctx);
  list.replay(r_, fitted_);
}

void Painter::record(DrawList& out, const DisplayObject& obj, const Affine& parentToPixels, double parentAlpha,
                     const PaintContext& ctx) {
  DrawList* outer = out_;
  out_ = &out;
  walk(obj, parentToPixels, parentAlpha, ctx);
  out_ = outer;
}

void Painter::walk(const DisplayObject& obj, const Affine& parentToPixels, double parentAlpha,
                   const PaintContext& ctx) {
  if (!obj.isVisible() || obj.isRemoved()) return;
  double alpha = parentAlpha * obj.alpha();
  if (alpha <= 0) return;
  Affine m = parentToPixels * obj.localTransform();
  if (obj.kind() == Kind::Group) {
    for (const auto& child : static_cast<const Group&>(obj).children()) walk(*child, m, alpha, ctx);
    return;
  }
  paintLeaf(obj, m, alpha, ctx);
}

void Painter::paintLeaf(const DisplayObject& o, const Affine& m, double alpha, const PaintContext& ctx) {
  switch (o.kind()) {
    case Kind::Image:
      paintImage(static_cast<const Image&>(o).path(), o.localBounds(), {}, m, alpha, o.fill, ctx);
      break;
    case Kind::Button:
    case Kind::TwoFrame:
      paintImage(shownPath(o), o.localBounds(), {}, m, alpha, o.fill, ctx);
      break;
    case Kind::Sprite: {
      const auto& s = static_cast<const SpriteFrame&>(o);
      Rect frame = s.frameRect();
      if (frame.w > 0 && frame.h > 0) paintImage(s.sheet().path, o.localBounds(), frame, m, alpha, o.fill, ctx);
      break;
    }
    case Kind::Text:
      paintText(static_cast<const Text&>(o), m, alpha, ctx);
      break;
    case Kind::Rect:
      paintRect(o, m, alpha);
      break;
    case Kind::Circle:
      paintCircle(static_cast<const Circle&>(o), m, alpha);
      break;
    case Kind::Line:
      paintLine(static_cast<const Line&>(o), m, alpha);
      break;
    case Kind::Group:
      break;
  }
}

void Painter::paintImage(const std::string& path, const Rect& box, const Rect& src, const Affine& m, double alpha,
                         const Color& tint, const PaintContext& ctx) {
  if (path.empty() || box.w <= 0 || box.h <= 0) return;
  const ImageTexture& t = images_.get(path, ctx.contentScale);
  if (!t.texture || t.w <= 0 || t.h <= 0) return;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (src.w > 0 && src.h > 0) {  // sprite frames are given in plain-file pixels
    u0 = static_cast<float>(src.x * t.factor / t.w);
    v0 = static_cast<float>(src.y * t.factor / t.h);
    u1 = static_cast<float>(src.right() * t.factor / t.w);
    v1 = static_cast<float>(src.bottom() * t.factor / t.h);
  }
  SDL_Color color = toSdlColor(tint, alpha);
  SDL_FPoint corners[4];
  quadCorners(m, box, corners);
  const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  quad(t.texture, corners, uv, color);
}

void Painter::quad(SDL_Texture* tex, const SDL_FPoint corners[4], const SDL_FPoint uv[4], SDL_Color color) {
  int tw = 0, th = 0;
  if (!tex || SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return;
  // Only what the target shows reaches SDL: a zoomed picture costs its visible pixels.
  const ClippedQuad q = clipQuad(corners, uv, tw, th, outputBox(r_));
  if (q.count == 0) return;
  if (q.count == 4 && (!q.cut || isUprightQuad(q.corners, q.uv))) {
    out_->texturedQuad(tex, q.corners, q.uv, color);
    return;
  }
  out_->texturedPolygon(tex, q.corners, q.uv, q.count, color);
}

void Painter::paintText(const Text& t, const Affine& m, double alpha, const PaintContext& ctx) {
  const RenderedText& rt = texts_.get(t, ctx.rasterScale);
  const TextOptions& o = t.options();
  const Rect box = t.localBounds();
  const double lh = t.lineHeight();
  const double ppp = rt.pixelsPerPoint > 0 ? rt.pixelsPerPoint : 1;
  static const SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

  auto pass = [&](double dy, const Color& c) {
    SDL_Color col = toSdlColor(c, alpha);
    if (col.a == 0) return;
    for (std::size_t i = 0; i < rt.lines.size(); ++i) {
      const TextLineTexture& line = rt.lines[i];
      if (!line.texture) continue;
      double w = line.w / ppp, h = line.h / ppp;
      double x = box.x;
      if (o.align == TextAlign::Center) x = box.x + (box.w - w) / 2;
      if (o.align == TextAlign::Right) x = box.right() - w;
      double y = box.y + static_cast<double>(i) * lh + (lh - h) / 2 + dy;
      SDL_FPoint corners[4];
      quadCorners(m, {x, y, w, h}, corners);
      quad(line.texture, corners, kUv, col);
    }
  };
  if (o.embossed) {
    pass(1, lighter(o.color));  // highlight below
    pass(-1, darker(o.color));  // shadow above
  }
  pass(0, o.color);
}

void Painter::paintRect(const DisplayObject& o, const Affine& m, double alpha) {
  const Rect b = o.localBounds();
  fillConvex(*out_, rectOutline(m, b), toSdlColor(o.fill, alpha));
  if (o.strokeWidth > 0) {
    double h = o.strokeWidth / 2;
    fillBand(*out_, rectOutline(m, inset(b, -h)), rectOutline(m, inset(b, h)), toSdlColor(o.stroke, alpha));
  }
}

void Painter::paintCircle(const Circle& c, const Affine& m, double alpha) {
  const Rect b = c.localBounds();
  const Point centre{b.x + b.w / 2, b.y + b.h / 2};
  const double r = c.radius();
  fillConvex(*out_, ellipsePoints(m, centre, r, r), toSdlColor(c.fill, alpha));
  if (c.strokeWidth > 0) {
    double h = c.strokeWidth / 2;
    auto outer = ellipsePoints(m, centre, r + h, r + h);
    // Same point count on both edges so the band pairs them up.
    std::vector<SDL_FPoint> inner;
    inner.reserve(outer.size());
    const double ri = std::max(0.0, r - h);
    for (std::size_t i = 0; i < outer.size(); ++i) {
      double t = 2 * M_PI * static_cast<double>(i) / static_cast<double>(outer.size());
      inner.push_back(toFPoint(m.apply({centre.x + ri * std::cos(t), centre.y + ri * std::sin(t)})));
    }
    fillBand(*out_, outer, inner, toSdlColor(c.stroke, alpha));
  }
}

void Painter::paintLine(const Line& l, const Affine& m, double alpha) {
  std::vector<SDL_FPoint> pts;
  pts.reserve(l.points().size());
  for (const Point& p : l.points()) pts.push_back(toFPoint(m.apply(p)));
  // A line with no width set is a hairline of one point.
  double width = (l.strokeWidth > 0 ? l.strokeWidth : 1) * mappedScale(m);
  strokePolyline(*out_, pts, static_cast<float>(width), toSdlColor(l.stroke, alpha));
}

}  // namespace eng::sdl
