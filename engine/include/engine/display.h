#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/geometry.h"
#include "engine/scope.h"
#include "engine/time.h"
#include "engine/value.h"

namespace eng {

class Group;
class DisplayObject;
using ObjectPtr = std::shared_ptr<DisplayObject>;
using ListenerId = std::uint64_t;

enum class Kind { Group, Image, Text, Rect, Circle, Line, Sprite, Button, TwoFrame };
const char* kindName(Kind k);  // "group", "image", ... as the driver prints them

// 0..1 per channel.
struct Color {
  double r = 1, g = 1, b = 1, a = 1;
  static Color rgb255(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
  bool operator==(const Color&) const = default;
};

// Tweenable properties, as bits.
enum Prop : unsigned {
  PropX = 1u << 0,
  PropY = 1u << 1,
  PropAlpha = 1u << 2,
  PropXScale = 1u << 3,
  PropYScale = 1u << 4,
  PropRotation = 1u << 5,
};

enum class Phase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
  Phase phase = Phase::Began;
  double x = 0, y = 0;            // current point, content coordinates
  double xStart = 0, yStart = 0;  // where the touch began
  int id = 0;                     // touch id; the mouse is touch 0
  ObjectPtr target{};             // the object whose listener runs
  Micros time = 0;
};
// Returns true when it handled the touch; the touch then goes no further.
using TouchListener = std::function<bool(TouchEvent&)>;

struct Event {
  std::string name{};
  ObjectPtr target{};  // the dispatching object, if any
  Fields fields{};
};
// Returns true when it handled the event.
using EventListener = std::function<bool(Event&)>;

// Base of every display object. Objects are shared: the parent group owns its children,
// and anyone may keep a shared or weak pointer. Removing an object destroys it for the
// engine (tweens stopped, listeners dropped, focus released, its scope ended); a removed
// object can still be read safely but is never drawn or touched again.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  virtual Kind kind() const = 0;

  std::string name;  // the name reviews and the driver know it by

  // Position of the anchor point in the parent's coordinates.
  double x() const { return x_; }
  double y() const { return y_; }
  double alpha() const { return alpha_; }
  double xScale() const { return xScale_; }
  double yScale() const { return yScale_; }
  double rotation() const { return rotation_; }  // degrees
  bool isVisible() const { return visible_; }

  // Immediate sets. Each takes the property over from any running tween (later wins).
  void setX(double v);
  void setY(double v);
  void moveTo(double x, double y) { setX(x), setY(y); }
  void setAlpha(double v);
  void setXScale(double v);
  void setYScale(double v);
  void setScale(double sx, double sy) { setXScale(sx), setYScale(sy); }
  void setRotation(double degrees);
  void setVisible(bool v) { visible_ = v; }

  // Anchor as a fraction of the object's size; 0.5, 0.5 (centre) by default. Groups ignore it.
  double anchorX() const { return anchorX_; }
  double anchorY() const { return anchorY_; }
  void setAnchor(double ax, double ay) { anchorX_ = ax, anchorY_ = ay; }

  Color fill{1, 1, 1, 1};
  Color stroke{1, 1, 1, 1};
  double strokeWidth = 0;

  // Unscaled size: display size for images, laid-out box for texts, children's bounds for groups.
  virtual double width() const = 0;
  virtual double height() const = 0;

  Group* parent() const { return parent_; }
  bool isRemoved() const { return removed_; }
  // Removes from the parent and destroys this object and its subtree.
  void removeSelf();
  void toFront();
  void toBack();

  // Transforms. Local coordinates have their origin at the anchor point for leaves and at
  // the group's origin for groups.
  Affine localTransform() const;       // local -> parent
  Affine localToContent() const;       // local -> stage/content
  Point contentToLocal(Point p) const; // content -> local
  Rect localBounds() const;            // shape box in local coordinates
  Rect contentBounds() const;          // axis-aligned box on the stage
  double effectiveAlpha() const;       // alpha times every ancestor's
  bool effectiveVisible() const;       // this and every ancestor visible
  bool isOnStage() const;              // attached under the engine's stage
  // True when the content point lies inside the object's own shape (rotation and scale
  // applied; circles by radius). Groups never contain a point themselves.
  virtual bool hitTest(Point content) const;

  // Touch listeners, run in the order added until one returns true. A listener bound to an
  // owner scope goes when that scope ends: it never runs again and no longer counts, also
  // when the scope ends in the middle of a dispatch. Removing it by hand first, or removing
  // the object before the scope ends, is fine.
  ListenerId addTouchListener(TouchListener fn, ScopeRef owner = {});
  void removeTouchListener(ListenerId id);
  bool hasTouchListeners() const;
  // Runs this object's touch listeners on the event (target set to this). Returns handled.
  bool dispatchTouch(TouchEvent& e);

  // Events dispatched on this object (synchronous; every listener runs). An owner scope
  // bounds a listener as it does a touch listener.
  ListenerId addEventListener(const std::string& name, EventListener fn, ScopeRef owner = {});
  void removeEventListener(ListenerId id);
  bool hasEventListeners(const std::string& name) const;
  bool dispatchEvent(Event e);

  // The scope that ends when this object is removed.
  ScopeRef scope() const { return ScopeRef(scope_); }

  // Attached data of any type, one per type (keyframes, drop targets, app flags).
  template <class T>
  T& ext() {
    auto& slot = exts_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *std::static_pointer_cast<T>(slot);
  }
  template <class T>
  T* findExt() const {
    auto it = exts_.find(std::type_index(typeid(T)));
    return it == exts_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Engine-internal writes that do not cancel tweens (tweens and the screen manager use them).
  void rawSet(unsigned prop, double v);
  double rawGet(unsigned prop) const;

 protected:
  DisplayObject();
  virtual void onRemoved() {}

 private:
  friend class Group;
  void destroyTree();
  void takeOver(unsigned props);

  Group* parent_ = nullptr;
  bool removed_ = false;
  double x_ = 0, y_ = 0, alpha_ = 1, xScale_ = 1, yScale_ = 1, rotation_ = 0;
  double anchorX_ = 0.5, anchorY_ = 0.5;
  bool visible_ = true;
  std::shared_ptr<ScopeState> scope_;
  // Held by shared pointer: a listener that removes itself stays alive until it returns.
  // Entries of an ended owner are dropped at the next add or dispatch.
  struct TouchEntry {
    ListenerId id;
    std::shared_ptr<TouchListener> fn;
    ScopeRef owner;
  };
  std::vector<TouchEntry> touchListeners_;
  struct EventEntry {
    ListenerId id;
    std::string name;
    std::shared_ptr<EventListener> fn;
    ScopeRef owner;
  };
  std::vector<EventEntry> eventListeners_;
  std::map<std::type_index, std::shared_ptr<void>> exts_;
};

class Group : public DisplayObject {
 public:
  static std::shared_ptr<Group> create();
  Kind kind() const override { return Kind::Group; }
  double width() const override;
  double height() const override;
  bool hitTest(Point) const override { return false; }

  // Adds on top; an object that has a parent is moved here.
  void insert(const ObjectPtr& child);
  // Inserts at a 0-based index (clamped), 0 being the bottom.
  void insert(int index, const ObjectPtr& child);
  // Removes and destroys the child.
  void remove(const ObjectPtr& child);
  int numChildren() const { return static_cast<int>(children_.size()); }
  const std::vector<ObjectPtr>& children() const { return children_; }
  int indexOf(const DisplayObject* child) const;

 protected:
  Group() = default;

 private:
  friend class DisplayObject;
  void detach(DisplayObject* child);  // without destroying
  std::vector<ObjectPtr> children_;
};

class Image : public DisplayObject {
 public:
  // An image at a display size.
  static std::shared_ptr<Image> create(const std::string& path, double w, double h);
  // An image at its own size (the plain file's pixel size in points).
  static std::shared_ptr<Image> createOwnSize(const std::string& path);
  Kind kind() const override { return Kind::Image; }
  double width() const override { return w_; }
  double height() const override { return h_; }
  const std::string& path() const { return path_; }
  void setSize(double w, double h) { w_ = w, h_ = h; }

 protected:
  Image() = default;

 private:
  std::string path_;
  double w_ = 0, h_ = 0;
};

enum class TextAlign { Left, Center, Right };

struct TextOptions {
  std::string text{};
  std::string font = "Roboto-Bold";
  double size = 12;
  double width = 0;   // > 0: wrapped to this width, height grows
  double height = 0;  // > 0 with width: a fixed box
  bool embossed = false;
  TextAlign align = TextAlign::Left;
  Color color{1, 1, 1, 1};
};

class Text : public DisplayObject {
 public:
  static std::shared_ptr<Text> create(TextOptions opts);
  Kind kind() const override { return Kind::Text; }
  double width() const override;
  double height() const override;

  const std::string& text() const { return opts_.text; }
  // Keeps the anchor point where it is; the box grows around it.
  void setText(const std::string& s);
  const TextOptions& options() const { return opts_; }
  void setColor(Color c) { opts_.color = c; }
  const std::vector<std::string>& lines() const;  // laid-out lines
  double lineHeight() const;
  bool isWrapped() const { return opts_.width > 0; }

 protected:
  Text() = default;

 private:
  void layout() const;
  TextOptions opts_;
  mutable bool dirty_ = true;
  mutable std::vector<std::string> lines_;
  mutable double w_ = 0, h_ = 0, lineH_ = 0;
  mutable const void* metricsUsed_ = nullptr;
};

class RectShape : public DisplayObject {
 public:
  static std::shared_ptr<RectShape> create(double w, double h);
  Kind kind() const override { return Kind::Rect; }
  double width() const override { return w_; }
  double height() const override { return h_; }
  void setSize(double w, double h) { w_ = w, h_ = h; }

 protected:
  RectShape() = default;

 private:
  double w_ = 0, h_ = 0;
};

class Circle : public DisplayObject {
 public:
  static std::shared_ptr<Circle> create(double radius);
  Kind kind() const override { return Kind::Circle; }
  double width() const override { return 2 * r_; }
  double height() const override { return 2 * r_; }
  double radius() const { return r_; }
  void setRadius(double r) { r_ = r; }
  bool hitTest(Point content) const override;

 protected:
  Circle() = default;

 private:
  double r_ = 0;
};

// A polyline through points given in local coordinates; stroke and strokeWidth draw it.
class Line : public DisplayObject {
 public:
  static std::shared_ptr<Line> create(std::vector<Point> points);
  Kind kind() const override { return Kind::Line; }
  double width() const override;
  double height() const override;
  const std::vector<Point>& points() const { return points_; }
  void append(Point p) { points_.push_back(p); }

 protected:
  Line() = default;

 private:
  std::vector<Point> points_;
};

// Frames of one image file, in the plain file's pixels.
struct SpriteSheet {
  std::string path{};
  std::map<std::string, Rect> frames{};
};

class SpriteFrame : public DisplayObject {
 public:
  static std::shared_ptr<SpriteFrame> create(std::shared_ptr<const SpriteSheet> sheet,
                                             const std::string& frame, double w, double h);
  Kind kind() const override { return Kind::Sprite; }
  double width() const override { return w_; }
  double height() const override { return h_; }
  const SpriteSheet& sheet() const { return *sheet_; }
  const std::string& frame() const { return frame_; }
  Rect frameRect() const;  // plain-file pixels; empty when the frame is unknown
  void setFrame(const std::string& frame) { frame_ = frame; }

 protected:
  SpriteFrame() = default;

 private:
  std::shared_ptr<const SpriteSheet> sheet_;
  std::string frame_;
  double w_ = 0, h_ = 0;
};

// Frame 1 shown at first, frame 2 on demand.
class TwoFrameImage : public DisplayObject {
 public:
  static std::shared_ptr<TwoFrameImage> create(const std::string& path1, const std::string& path2,
                                               double w, double h);
  Kind kind() const override { return Kind::TwoFrame; }
  double width() const override { return w_; }
  double height() const override { return h_; }
  int frame() const { return frame_; }
  void setFrame(int f) { frame_ = (f == 2) ? 2 : 1; }
  const std::string& currentPath() const { return frame_ == 2 ? path2_ : path1_; }
  const std::string& path(int f) const { return f == 2 ? path2_ : path1_; }

 protected:
  TwoFrameImage() = default;

 private:
  std::string path1_, path2_;
  double w_ = 0, h_ = 0;
  int frame_ = 1;
};

struct ButtonOptions {
  std::string normal{};   // image path
  std::string pressed{};  // image path shown while held inside
  double width = 0, height = 0;
  std::function<void(TouchEvent&)> onPress{};    // on began
  std::function<void(TouchEvent&)> onRelease{};  // on ended inside the button
};

// Takes the touch's focus on press, acts on release inside, does nothing on cancel, and
// handles every phase it receives.
class PushButton : public DisplayObject {
 public:
  static std::shared_ptr<PushButton> create(ButtonOptions opts);
  Kind kind() const override { return Kind::Button; }
  double width() const override { return opts_.width; }
  double height() const override { return opts_.height; }
  bool isPressed() const { return pressed_; }
  const std::string& currentPath() const { return pressed_ ? opts_.pressed : opts_.normal; }
  const ButtonOptions& options() const { return opts_; }

 protected:
  PushButton() = default;

 private:
  bool handle(TouchEvent& e);
  ButtonOptions opts_;
  bool pressed_ = false;
  int heldTouch_ = -1;  // the touch that pressed it, -1 when not held
};

// The path a driver or renderer shows for an object (current picture), or "".
std::string shownPath(const DisplayObject& o);

}  // namespace eng
