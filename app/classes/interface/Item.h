#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/display.h"

namespace mirelune {

using ObjectList = std::vector<eng::ObjectPtr>;

// One argument of newAlpha and newPos: a display object, a list of objects (standing for
// each element in order) or nothing (skipped).
class Item {
 public:
  Item() = default;
  Item(std::nullptr_t) {}
  template <class T>
  Item(const std::shared_ptr<T>& object) {
    if (object) objects_.push_back(object);
  }
  template <class T>
  Item(const std::vector<std::shared_ptr<T>>& list) {
    for (const auto& o : list)
      if (o) objects_.push_back(o);
  }

  bool absent() const { return objects_.empty(); }
  const ObjectList& objects() const { return objects_; }

 private:
  ObjectList objects_;
};

// An absent item, for the places a step table leaves empty.
inline const Item none{};

}  // namespace mirelune
