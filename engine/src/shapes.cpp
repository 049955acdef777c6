#include "engine/display.h"
#include "engine/engine.h"

namespace eng {

std::shared_ptr<Image> Image::create(const std::string& path, double w, double h) {
  auto img = std::shared_ptr<Image>(new Image());
  img->path_ = path;
  img->w_ = w, img->h_ = h;
  return img;
}

std::shared_ptr<Image> Image::createOwnSize(const std::string& path) {
  double w = 0, h = 0;
  if (Engine::exists()) {
    const ImageInfo* info = Engine::current().services().images;
    if (!info || !info->pixelSize(path, w, h)) w = h = 0;
  }
  return create(path, w, h);
}

std::shared_ptr<RectShape> RectShape::create(double w, double h) {
  auto r = std::shared_ptr<RectShape>(new RectShape());
  r->w_ = w, r->h_ = h;
  return r;
}

std::shared_ptr<Circle> Circle::create(double radius) {
  auto c = std::shared_ptr<Circle>(new Circle());
  c->r_ = radius;
  return c;
}

bool Circle::hitTest(Point content) const {
  if (isRemoved()) return false;
  Point p = contentToLocal(content);
  // The centre sits where the anchor puts it inside the 2r x 2r box.
  double cx = (0.5 - anchorX()) * 2 * r_, cy = (0.5 - anchorY()) * 2 * r_;
  double dx = p.x - cx, dy = p.y - cy;
  return dx * dx + dy * dy <= r_ * r_;
}

std::shared_ptr<Line> Line::create(std::vector<Point> points) {
  auto l = std::shared_ptr<Line>(new Line());
  l->points_ = std::move(points);
  return l;
}

double Line::width() const { return localBounds().w; }
double Line::height() const { return localBounds().h; }

std::shared_ptr<SpriteFrame> SpriteFrame::create(std::shared_ptr<const SpriteSheet> sheet,
                                                 const std::string& frame, double w, double h) {
  auto s = std::shared_ptr<SpriteFrame>(new SpriteFrame());
  s->sheet_ = sheet ? std::move(sheet) : std::make_shared<const SpriteSheet>();
  s->frame_ = frame;
  s->w_ = w, s->h_ = h;
  return s;
}

Rect SpriteFrame::frameRect() const {
  auto it = sheet_->frames.find(frame_);
  return it == sheet_->frames.end() ? Rect{} : it->second;
}

std::shared_ptr<TwoFrameImage> TwoFrameImage::create(const std::string& path1,
                                                     const std::string& path2, double w, double h) {
  auto t = std::shared_ptr<TwoFrameImage>(new TwoFrameImage());
  t->path1_ = path1, t->path2_ = path2;
  t->w_ = w, t->h_ = h;
  return t;
}

}  // namespace eng
