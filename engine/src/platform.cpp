#include "engine/platform.h"

namespace eng {

const char* lifecycleType(Lifecycle l) {
  switch (l) {
    case Lifecycle::Start: return "applicationStart";
    case Lifecycle::Suspend: return "applicationSuspend";
    case Lifecycle::Resume: return "applicationResume";
    case Lifecycle::Exit: return "applicationExit";
  }
  return "";
}

}  // namespace eng
