#include <cstdio>
#include <set>
#include <vector>

#include <SDL_ttf.h>

#include "engine_sdl/backend.h"
#include "engine_sdl/fonts.h"

namespace eng::sdl {

namespace {

// Code points of a UTF-8 string; a malformed byte reads as U+FFFD.
std::vector<char32_t> codePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 2) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

}  // namespace

std::string missingGlyphs(const std::string& fontName, const std::string& utf8, const std::string& assetsDir,
                          std::string* error) {
  if (TTF_Init() != 0) {
    if (error) *error = std::string("SDL_ttf could not start: ") + TTF_GetError();
    return "";
  }
  std::string path = assetsDir + "fonts/" + fontFileFor(fontName);
  TTF_Font* font = TTF_OpenFont(path.c_str(), 12);
  if (!font) {
    if (error) *error = "cannot open " + path + ": " + TTF_GetError();
    TTF_Quit();
    return "";
  }
  std::string list;
  std::set<char32_t> seen;
  for (char32_t cp : codePoints(utf8)) {
    if (cp < 0x20 || !seen.insert(cp).second) continue;  // line breaks and tabs draw nothing
    if (TTF_GlyphIsProvided32(font, cp)) continue;
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
    if (!list.empty()) list += ' ';
    list += buf;
  }
  TTF_CloseFont(font);
  TTF_Quit();
  return list;
}

}  // namespace eng::sdl
