#pragma once
#include <array>
#include <memory>

#include "engine/display.h"
#include "engine/tweens.h"

namespace mirelune {

inline constexpr const char* MENUBARBACK = "MENUBARBACK";
inline constexpr const char* MENUBARINFO = "MENUBARINFO";
inline constexpr const char* MENUBAREXIT = "MENUBAREXIT";

// The fold-out menu in the top-left corner of the section screens: a main button opens a
// panel with the entries restart, info and exit. Choosing an entry dispatches MENUBARBACK,
// MENUBARINFO or MENUBAREXIT on the group; the owning screen decides what happens.
class MenuBar : public eng::Group {
 public:
  // Builds the closed menu; the owner inserts it and listens on it for the three events.
  static std::shared_ptr<MenuBar> create();
  // Removes the group; its touch handlers, bound to it, go with it.
  void destroy();

  // Open while the flag shows (also during the 200 ms close after an entry was chosen).
  bool isOpen() const;

 protected:
  MenuBar() = default;

 private:
  enum Entry { Restart = 0, Info = 1, Exit = 2 };
  void build();
  bool onMainButton(eng::TouchEvent& e);
  bool onEntry(Entry entry, eng::TouchEvent& e);
  void open();
  void closeAtOnce();
  void fadeFlagOut();

  std::shared_ptr<eng::SpriteFrame> flag_;
  std::shared_ptr<eng::Image> panel_;
  std::array<std::shared_ptr<eng::Image>, 3> highlights_;
  std::shared_ptr<eng::Image> mainButton_;
  std::array<std::shared_ptr<eng::RectShape>, 3> hitAreas_;
  eng::TweenId flagFade_ = 0;
  // Bumped by every open and close, so a stale fade never hides a reopened menu.
  unsigned generation_ = 0;
};

}  // namespace mirelune
