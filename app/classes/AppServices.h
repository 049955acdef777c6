#pragma once
#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace mirelune {

// Plays the click sound once when the sound switch is on. Controls call it when pressed.
void G_PlayClick();
// Resumes the music when the music switch is on, else pauses it.
void G_PlayMusic();
// Pauses the music.
void G_StopMusic();

// The analytics hook every screen reports through.
class AnalyticsHook {
 public:
  // Writes "Analytics: <category> --> <action> --> <label or nil> --> <value or nil>" and
  // sends the event with the action, "_" and the label (the action alone without a label).
  // The value only goes to the console.
  void logEventFunc(const std::string& category, const std::string& action,
                    const std::optional<std::string>& label = std::nullopt,
                    const std::optional<std::string>& value = std::nullopt) const;
};
inline const AnalyticsHook G_analytics{};

// Start-up steps, in the order start-up runs them.
// Loads the music, starts it looping with a 5000 ms fade-in and pauses it at once.
void loadMusic(eng::Engine& engine);
// Loads the click sound.
void loadClickSound(eng::Engine& engine);
// Initialises the analytics client with the platform's tracking identifier.
void initAnalytics(eng::Engine& engine);

inline constexpr const char* kMusicFile = "sound/bkgsound.mp3";
inline constexpr const char* kClickFile = "sound/buttonsound.wav";

}  // namespace mirelune
