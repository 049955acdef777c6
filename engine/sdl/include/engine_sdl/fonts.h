#pragma once
#include <map>
#include <set>
#include <string>
#include <utility>

#include <SDL_ttf.h>

#include "engine/text_metrics.h"
#include "engine_sdl/log.h"

namespace eng::sdl {

// The font file (under the assets' fonts/ folder) that a font name of the app stands for:
// "Roboto-Bold" is Roboto Bold, the system bold font DejaVu Sans Bold, the system font
// DejaVu Sans. Unknown names fall back to Roboto Bold.
std::string fontFileFor(const std::string& fontName);
bool isKnownFontName(const std::string& fontName);

// Opened fonts, one per file and pixel size. Holds a TTF_Init reference while it lives.
class Fonts {
 public:
  Fonts(std::string fontsDir, LogFn log);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Null when the file cannot be opened (reported once per file).
  TTF_Font* get(const std::string& fontName, int pixelSize);

 private:
  std::string dir_;
  LogFn log_;
  bool ttf_ = false;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
  std::set<std::string> reported_;
};

// Metrics at the nominal size, scaled from a large reference size so they do not depend on
// hinting at small sizes or on the window.
class TtfTextMetrics : public TextMetrics {
 public:
  explicit TtfTextMetrics(Fonts& fonts) : fonts_(fonts) {}
  double measure(const std::string& font, double size, std::string_view utf8) const override;
  double lineHeight(const std::string& font, double size) const override;

  static constexpr int kReferenceSize = 120;

 private:
  Fonts& fonts_;
  FixedTextMetrics fallback_;
};

}  // namespace eng::sdl
