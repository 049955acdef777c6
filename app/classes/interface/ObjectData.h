#pragma once
#include <map>
#include <vector>

namespace mirelune {

// Keyframe tables every object made by GlobalFn carries (obj->ext<Keyframes>()): x and y
// by keyframe number. A keyframe may have an x and no y, or the reverse.
struct Keyframes {
  std::map<int, double> xt;
  std::map<int, double> yt;
};

// A drop target: a drop hits when the object's position lies strictly inside the
// rectangle; a miss sends it back to its `homeKey` keyframe.
struct DropRecord {
  double left = 0;
  double width = 0;
  double top = 0;
  double height = 0;
  int homeKey = 1;
};

// The drop targets of an image (obj->ext<TargetInfo>()); images get an empty one.
struct TargetInfo : std::vector<DropRecord> {};

}  // namespace mirelune
