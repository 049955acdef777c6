#include "engine_sdl/fonts.h"

namespace eng::sdl {

namespace {
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

bool isKnownFontName(const std::string& name) {
  return name == "Roboto-Bold" || contains(name, "systemBold") || name == "DejaVuSans-Bold" ||
         contains(name, "systemFont") || name == "DejaVuSans";
}

std::string fontFileFor(const std::string& name) {
  if (contains(name, "systemBold") || name == "DejaVuSans-Bold") return "DejaVuSans-Bold.ttf";
  if (contains(name, "systemFont") || name == "DejaVuSans") return "DejaVuSans.ttf";
  return "Roboto-Bold.ttf";
}

Fonts::Fonts(std::string fontsDir, LogFn log) : dir_(std::move(fontsDir)), log_(std::move(log)) {
  ttf_ = TTF_Init() == 0;
  if (!ttf_ && log_) log_(std::string("SDL_ttf could not start: ") + TTF_GetError());
}

Fonts::~Fonts() {
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
  if (ttf_) TTF_Quit();
}

TTF_Font* Fonts::get(const std::string& fontName, int pixelSize) {
  if (!ttf_) return nullptr;
  if (pixelSize < 1) pixelSize = 1;
  std::string file = fontFileFor(fontName);
  auto key = std::make_pair(file, pixelSize);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;

  TTF_Font* font = TTF_OpenFont((dir_ + file).c_str(), pixelSize);
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  } else if (reported_.insert(file).second && log_) {
    log_("Font could not be opened: " + dir_ + file + " (" + TTF_GetError() + ")");
  }
  open_.emplace(key, font);
  return font;
}

double TtfTextMetrics::measure(const std::string& font, double size, std::string_view utf8) const {
  if (utf8.empty()) return 0;
  TTF_Font* f = fonts_.get(font, kReferenceSize);
  if (!f) return fallback_.measure(font, size, utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h) != 0) return fallback_.measure(font, size, utf8);
  return w * size / kReferenceSize;
}

double TtfTextMetrics::lineHeight(const std::string& font, double size) const {
  TTF_Font* f = fonts_.get(font, kReferenceSize);
  if (!f) return fallback_.lineHeight(font, size);
  return TTF_FontLineSkip(f) * size / kReferenceSize;
}

}  // namespace eng::sdl
