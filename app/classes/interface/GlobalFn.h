#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classes/interface/Item.h"
#include "classes/interface/ObjectData.h"
#include "engine/display.h"

// The helpers every lesson and exercise builds its scene and plays its steps with. Times
// are milliseconds, positions content coordinates.
namespace mirelune {

// An image at that display size, alpha 0, with empty keyframes and an empty targetInfo.
// The caller inserts and places it.
std::shared_ptr<eng::Image> imageRectInit(const std::string& file, double width, double height);
// A text at (0, 0), alpha 0, with empty keyframes; wrapped at `width` when one is given,
// else on one line.
std::shared_ptr<eng::Text> newTextInit(const std::string& text, const std::string& font,
                                       double size, std::optional<double> width = std::nullopt);
// A circle centred at (0, 0), alpha 0, with empty keyframes.
std::shared_ptr<eng::Circle> newCircleInit(double radius);

// Stores keyframe `key`: an absent coordinate clears that entry.
void setPos(const eng::ObjectPtr& object, int key, std::optional<double> x, std::optional<double> y);

// Alpha tweens for up to ten items; later items are ignored, absent ones skipped. Every
// tween waits `delay`, then takes its object to `alpha` over `time`. Returns delay + time.
double newAlphaItems(double delay, double time, double alpha, const std::vector<Item>& items);

template <class... Items>
double newAlpha(double delay, double time, double alpha, const Items&... items) {
  return newAlphaItems(delay, time, alpha, std::vector<Item>{Item(items)...});
}

// One (item, key) pair of newPos.
struct PosPair {
  Item item;
  int key = 1;
};

// Position tweens for up to five pairs; later pairs are ignored, absent items skipped.
// Each object goes to its own keyframe `key`; a coordinate without an entry stays where
// it is. Returns delay + time.
double newPosPairs(double delay, double time, const std::vector<PosPair>& pairs);

namespace detail {
inline void collectPairs(std::vector<PosPair>&) {}
template <class I, class... Rest>
void collectPairs(std::vector<PosPair>& out, const I& item, int key, const Rest&... rest) {
  out.push_back(PosPair{Item(item), key});
  collectPairs(out, rest...);
}
}  // namespace detail

// newPos(delay, time, item1, key1, item2, key2, ...)
template <class... Args>
double newPos(double delay, double time, const Args&... args) {
  static_assert(sizeof...(Args) % 2 == 0, "newPos takes (item, key) pairs");
  std::vector<PosPair> pairs;
  detail::collectPairs(pairs, args...);
  return newPosPairs(delay, time, pairs);
}

inline constexpr const char* kShareImageFile = "Icon.png";
inline constexpr const char* kShareImageArt = "img2/Email/EmailIcon.png";

// Writes the share image "Icon.png" into the documents folder, on a transparent
// background. Returns whether the file was written.
bool saveIcon();

}  // namespace mirelune
