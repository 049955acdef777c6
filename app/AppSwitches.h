#pragma once

namespace mirelune {

// The sound and music switches; they keep their setting only until the app is closed.
struct AppSwitches {
  bool isMusicOn = true;
  bool isSoundOn = true;
};

AppSwitches& switches();

}  // namespace mirelune
