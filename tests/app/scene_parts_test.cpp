// Molecules made of parts in the scene tables: keyframes that follow a base at an offset,
// shifted where a part joins later, widened over some keys, with exceptions of their own.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "classes/steps/lesson/SceneTable.h"

namespace {

using namespace mirelune::lesson;

enum class Mol { Bond, Atom, LateAtom, Charge, Base, Lone };

constexpr const char* kArt = "img2/Shared/H.png";

const ObjectDef& rowOf(const SceneDef& scene, Mol m) {
  for (const ObjectDef& d : scene.objects) {
    if (d.id == static_cast<int>(m)) return d;
  }
  throw std::logic_error("no row");
}

// The parts come first, as a drawing order that puts bonds and atoms under their base does;
// the base's keyframes are written out of order.
Scene<Mol> molecule() {
  using enum Mol;
  Scene<Mol> s;
  s.image(Bond, "bond", kArt, 4, 1).follows(Atom, {-10, 0}, 1, 4);
  s.image(Atom, "atom", kArt, 8, 8)
      .follows(Base, {20, -5}, 1, 4)
      .follows(Base, {30, -8}, 3, 3)  // widened where the molecule is shown enlarged
      .kf(4, 7, 7);                   // and a place of its own
  s.image(LateAtom, "lateAtom", kArt, 8, 8)
      .kf(1, 0, 300)                         // waits off the screen
      .follows(Base, {0, 10}, 2, 4, -1)      // joins at the base's keyframe 1
      .follows(LateAtom, {5, 0}, 5, 5, -1);  // then a step on from its own keyframe 4
  s.image(Charge, "charge", kArt, 8, 4).follows(Base, {0, -20}, 1, 3, 1);
  s.image(Base, "base", kArt, 40, 40).kf(3, 300, 100).kf(1, 100, 100).kf(2, 200, 150).kf(4, 400, 50);
  return s;
}

TEST(SceneParts, PartsFollowTheirBaseShiftedWidenedAndWithExceptions) {
  using enum Mol;
  const SceneDef scene = molecule().take();
  const std::map<Mol, std::map<int, Pt>> expected = {
      {Atom, {{1, {120, 95}}, {2, {220, 145}}, {3, {330, 92}}, {4, {7, 7}}}},
      {Bond, {{1, {110, 95}}, {2, {210, 145}}, {3, {320, 92}}, {4, {-3, 7}}}},
      {LateAtom, {{1, {0, 300}}, {2, {100, 110}}, {3, {200, 160}}, {4, {300, 110}}, {5, {305, 110}}}},
      {Charge, {{1, {200, 130}}, {2, {300, 80}}, {3, {400, 30}}}},
      {Base, {{1, {100, 100}}, {2, {200, 150}}, {3, {300, 100}}, {4, {400, 50}}}},
  };
  for (const auto& [m, keys] : expected) {
    const ObjectDef& d = rowOf(scene, m);
    ASSERT_EQ(d.keyframes.size(), keys.size()) << d.name;
    for (const auto& [k, p] : keys) {
      EXPECT_EQ(d.keyframes.at(k).x, p.x) << d.name << " keyframe " << k;
      EXPECT_EQ(d.keyframes.at(k).y, p.y) << d.name << " keyframe " << k;
    }
  }
}

// A row written later may copy a part's keyframe, worked out on the spot.
TEST(SceneParts, APartsKeyframeCanBeReadWhileTheTableIsWritten) {
  Scene<Mol> s = molecule();
  const Pt p = s.kf(Mol::Bond, 3);
  EXPECT_EQ(p.x, 320);
  EXPECT_EQ(p.y, 92);
}

TEST(SceneParts, AFollowedKeyframeThatDoesNotExistIsRefusedByName) {
  using enum Mol;
  struct Case {
    std::function<void(Scene<Mol>&)> write;
    std::string error;
  };
  const std::vector<Case> cases = {
      {[](Scene<Mol>& s) { s.image(Lone, "lone", kArt, 8, 8).follows(Base, {1, 1}, 1, 5); },
       "keyframe 5 of \"lone\" follows keyframe 5 of \"base\", which does not exist"},
      {[](Scene<Mol>& s) { s.image(Lone, "lone", kArt, 8, 8).follows(Atom, {1, 1}, 4, 5); },
       "keyframe 5 of \"lone\" follows keyframe 5 of \"atom\", which does not exist"},
      {[](Scene<Mol>& s) { s.image(Lone, "lone", kArt, 8, 8).follows(Base, {1, 1}, 1, 2, -1); },
       "keyframe 1 of \"lone\" follows keyframe 0 of \"base\", which does not exist"},
  };
  for (const Case& c : cases) {
    Scene<Mol> s = molecule();
    c.write(s);
    try {
      s.take();
      ADD_FAILURE() << "accepted: " << c.error;
    } catch (const SceneTableError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
  }
}

TEST(SceneParts, CirclesStrayBasesAndEmptyRangesAreRefused) {
  using enum Mol;
  struct Case {
    std::function<void()> write;
    std::string error;
  };
  const std::vector<Case> cases = {
      {[] {
         Scene<Mol> s;
         s.image(Atom, "atom", kArt, 8, 8).follows(Bond, {1, 0}, 1, 1);
         s.image(Bond, "bond", kArt, 4, 1).follows(Atom, {-1, 0}, 1, 1);
         s.take();
       },
       "keyframe 1 of \"atom\" follows keyframe 1 of \"bond\", which follows it back"},
      {[] {
         Scene<Mol> s;
         s.image(Atom, "atom", kArt, 8, 8).follows(Lone, {1, 0}, 1, 2);
         s.take();
       },
       "\"atom\" reads object 5, which is not in the scene"},
      {[] {
         Scene<Mol> s;
         s.image(Atom, "atom", kArt, 8, 8).follows(Base, {1, 0}, 3, 2);
       },
       "\"atom\" follows its base from keyframe 3 to 2: no keyframe at all"},
  };
  for (const Case& c : cases) {
    try {
      c.write();
      ADD_FAILURE() << "accepted: " << c.error;
    } catch (const SceneTableError& e) {
      EXPECT_EQ(e.what(), c.error);
    }
  }
}

}  // namespace
