#pragma once

// The app's fonts, one name each: Roboto Bold for nearly every text, and the system's bold
// and regular fonts (DejaVu Sans) where a screen asks for them.
namespace mirelune {

inline constexpr const char* kRobotoBold = "Roboto-Bold";
inline constexpr const char* kSystemBold = "DejaVuSans-Bold";
inline constexpr const char* kSystemFont = "DejaVuSans";

}  // namespace mirelune
