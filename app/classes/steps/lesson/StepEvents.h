#pragma once

// The twelve step events a lesson or exercise dispatches on the global event dispatcher,
// each with the module's group as target.
namespace mirelune::step_events {

inline constexpr const char* UNLOCKNEXT = "UNLOCKNEXT";
inline constexpr const char* LOCKNEXT = "LOCKNEXT";
inline constexpr const char* UNLOCKPREV = "UNLOCKPREV";
inline constexpr const char* LOCKPREV = "LOCKPREV";
inline constexpr const char* SHOWENDBUTTON = "SHOWENDBUTTON";
inline constexpr const char* HIDEENDBUTTON = "HIDEENDBUTTON";
inline constexpr const char* LEARNFINISH = "LEARNFINISH";
inline constexpr const char* MOVETEXTUP = "MOVETEXTUP";
inline constexpr const char* MOVETEXTDOWN = "MOVETEXTDOWN";
inline constexpr const char* SHOWTEXT = "SHOWTEXT";
inline constexpr const char* HIDETEXT = "HIDETEXT";
inline constexpr const char* TITLEREMOVE = "TITLEREMOVE";

inline constexpr const char* kAll[] = {UNLOCKNEXT, LOCKNEXT,     UNLOCKPREV, LOCKPREV,
                                       SHOWENDBUTTON, HIDEENDBUTTON, LEARNFINISH, MOVETEXTUP,
                                       MOVETEXTDOWN, SHOWTEXT,     HIDETEXT,   TITLEREMOVE};

}  // namespace mirelune::step_events
