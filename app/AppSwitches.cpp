#include "AppSwitches.h"

namespace mirelune {

AppSwitches& switches() {
  static AppSwitches s;
  return s;
}

}  // namespace mirelune
