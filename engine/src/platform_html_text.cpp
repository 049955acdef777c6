#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/mail_xdg.h"

namespace eng {

namespace {

struct Entity {
  std::string_view name;
  char ch;
};
constexpr Entity kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};

// "br", "BR", "br/", "Br /": a line break.
bool isBreakTag(std::string_view tag) {
  std::string name;
  for (char c : tag) {
    if (c == '/' || std::isspace(static_cast<unsigned char>(c))) {
      if (!name.empty()) break;
      if (c == '/') return false;  // a closing tag
      continue;
    }
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name == "br";
}

}  // namespace

std::string htmlToPlainText(const std::string& html) {
  std::string out;
  out.reserve(html.size());
  std::string_view s(html);
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '<') {
      std::size_t end = s.find('>', i + 1);
      if (end == std::string_view::npos) {  // not a tag after all
        out.append(s.substr(i));
        break;
      }
      if (isBreakTag(s.substr(i + 1, end - i - 1))) out += '\n';
      i = end + 1;
      continue;
    }
    if (s[i] == '&') {
      auto it = std::find_if(std::begin(kEntities), std::end(kEntities),
                             [&](const Entity& e) { return s.substr(i, e.name.size()) == e.name; });
      if (it != std::end(kEntities)) {
        out += it->ch;
        i += it->name.size();
        continue;
      }
    }
    out += s[i++];
  }
  return out;
}

}  // namespace eng
