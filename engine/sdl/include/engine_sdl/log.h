#pragma once
#include <functional>
#include <string>

namespace eng::sdl {

// Where the backend's parts write their diagnostic lines (the engine's console).
using LogFn = std::function<void(const std::string&)>;

}  // namespace eng::sdl
