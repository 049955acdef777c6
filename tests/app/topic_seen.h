#pragma once
// What the learner sees of a lesson's or an exercise's scene, to compare two looks of it.
#include <string>
#include <vector>

#include "engine/display.h"

namespace topictest {

// One object; a hidden one shows nothing of its place.
struct Seen {
  std::string name;
  double alpha = 0;  // effective: its groups' alphas applied
  double x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0;
  std::string text;
};

// Every object of a group and of its sub-groups, depth first, named by its path.
void collectSeen(const eng::Group& group, std::vector<Seen>& out);
// One line per difference between two looks of the same scene (alphas, and the places,
// scales, turns and texts of what shows, to 1e-6); objects named in `skip` are passed over.
std::vector<std::string> differences(const std::vector<Seen>& was, const std::vector<Seen>& is,
                                     const std::vector<std::string>& skip = {});
// The only object of that name in a group or its sub-groups; null (and a failure) when there
// is none or more than one.
eng::ObjectPtr findNamed(const eng::Group& group, const std::string& name);

}  // namespace topictest
