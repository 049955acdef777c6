#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "classes/steps/interact/ExerciseBuilder.h"
#include "classes/steps/interact/ExerciseTable.h"

// Writing an exercise's drop records, companion lists, offsets and drag groups:
//
//   t.drop(Pyruvate, 1, {150, 210, 90, 70, 1});
//   t.companions(Acetyl, "otherObj", kAcetylCoA);
//   int g = t.group({{.object = Electron1}, {.object = Electron2}});
namespace mirelune::interact {

template <class E>
struct Member {
  E object;
  int targetIndex = 1;
  bool invertHit = false;
  List<E> with{};
  const char* withField = nullptr;
};

template <class E>
class Targets {
 public:
  // The record at entry `entry` (from 1) of the object's targetInfo: left, width, top,
  // height, homeKey.
  Targets& drop(E object, int entry, DropRecord record) {
    drops_.push_back({static_cast<int>(object), entry, record});
    return *this;
  }
  // A companion list kept on the leader under a field name.
  Targets& companions(E leader, std::string field, const List<E>& members) {
    fields_.emplace_back(static_cast<int>(leader), std::move(field), members.ids());
    return *this;
  }
  // An offset the object has from the build on.
  Targets& offset(E object, int value) {
    offsets_.emplace_back(static_cast<int>(object), value);
    return *this;
  }
  // A drag group; returns its number (from 1).
  int group(std::initializer_list<Member<E>> members) {
    std::vector<GroupMember> g;
    for (const Member<E>& m : members) {
      GroupMember gm;
      gm.object = static_cast<int>(m.object);
      gm.targetIndex = m.targetIndex;
      gm.invertHit = m.invertHit;
      gm.companions = companionRef(m.with, m.withField);
      g.push_back(std::move(gm));
    }
    groups_.push_back(std::move(g));
    return static_cast<int>(groups_.size());
  }

  // Moves everything written into the exercise.
  void into(ExerciseDef& def) {
    def.drops = std::move(drops_);
    def.companionFields = std::move(fields_);
    def.offsets = std::move(offsets_);
    def.moveGroups = std::move(groups_);
  }

 private:
  std::vector<DropDef> drops_;
  std::vector<std::tuple<int, std::string, std::vector<int>>> fields_;
  std::vector<std::pair<int, int>> offsets_;
  std::vector<std::vector<GroupMember>> groups_;
};

}  // namespace mirelune::interact
