#pragma once

// Build-time settings of the app. Everything here is fixed when the app is built.
namespace mirelune::config {

inline constexpr const char* kDisplayName = "Mirelune";
inline constexpr const char* kPackageIdentifier = "org.brightcell.mirelune";
inline constexpr const char* kVersion = "2.55";
inline constexpr const char* kBuildMode = "release";

// Analytics tracking identifiers: one for iOS, one for every other platform.
inline constexpr const char* kTrackingIdIOS = "MIRELUNE-IOS";
inline constexpr const char* kTrackingIdDefault = "MIRELUNE-DEFAULT";

inline constexpr const char* kMakerWebAddress = "https://brightcell.example/mirelune";
inline constexpr const char* shareWebAddress = "https://brightcell.example/mirelune";

// The content area in portrait terms; the app is shown in landscape, so layouts work on
// 480 x 320.
inline constexpr int kContentWidthPortrait = 320;
inline constexpr int kContentHeightPortrait = 480;
inline constexpr const char* kScaling = "letterbox";
inline constexpr int kFramesPerSecond = 60;

// Image variants: suffix and the lowest content scale it is used from ("@3x" sits below
// "@2x" on purpose). The engine chooses variants; a test holds it to this table.
struct ImageSuffix {
  const char* suffix;
  double fromScale;
};
inline constexpr ImageSuffix kImageSuffixes[] = {{"@2x", 2.0}, {"@3x", 1.5}, {"@4x", 4.0}};

}  // namespace mirelune::config
