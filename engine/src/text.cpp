#include <algorithm>

#include "engine/display.h"
#include "engine/engine.h"
#include "engine/text_metrics.h"

namespace eng {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t codePoints(std::string_view s) {
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return !isContinuation(static_cast<unsigned char>(c)); }));
}

// Byte length of the code point starting at i.
std::size_t cpLength(std::string_view s, std::size_t i) {
  std::size_t n = 1;
  while (i + n < s.size() && isContinuation(static_cast<unsigned char>(s[i + n]))) ++n;
  return n;
}

const TextMetrics& metricsInUse() {
  static const FixedTextMetrics fallback;
  if (Engine::exists() && Engine::current().services().metrics) return *Engine::current().services().metrics;
  return fallback;
}

std::vector<std::string> splitOn(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = s.find(sep, start);
    parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

// Greedy word wrap of one paragraph; a word wider than the line is broken between
// code points.
void wrapParagraph(const std::string& para, double width, const std::function<double(std::string_view)>& measure,
                   std::vector<std::string>& out) {
  std::vector<std::string> words;
  for (auto& w : splitOn(para, ' '))
    if (!w.empty()) words.push_back(w);
  if (words.empty()) {
    out.emplace_back();
    return;
  }
  std::string line;
  for (std::string word : words) {
    std::string candidate = line.empty() ? word : line + " " + word;
    if (measure(candidate) <= width) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) {
      out.push_back(line);
      line.clear();
    }
    while (measure(word) > width) {
      std::size_t cut = 0;
      while (cut < word.size()) {
        std::size_t next = cut + cpLength(word, cut);
        if (cut > 0 && measure(std::string_view(word).substr(0, next)) > width) break;
        cut = next;
      }
      out.push_back(word.substr(0, cut));
      word = word.substr(cut);
    }
    line = word;
  }
  out.push_back(line);
}

}  // namespace

double FixedTextMetrics::measure(const std::string&, double size, std::string_view utf8) const {
  return static_cast<double>(codePoints(utf8)) * advance_ * size;
}

double FixedTextMetrics::lineHeight(const std::string&, double size) const { return 1.2 * size; }

std::shared_ptr<Text> Text::create(TextOptions opts) {
  auto t = std::shared_ptr<Text>(new Text());
  t->opts_ = std::move(opts);
  t->fill = t->opts_.color;
  return t;
}

void Text::setText(const std::string& s) {
  // x, y is the anchor point, so the box grows around it by itself.
  opts_.text = s;
  dirty_ = true;
}

void Text::layout() const {
  const TextMetrics& m = metricsInUse();
  if (!dirty_ && metricsUsed_ == &m) return;
  dirty_ = false;
  metricsUsed_ = &m;
  auto measure = [&](std::string_view s) { return m.measure(opts_.font, opts_.size, s); };
  lineH_ = m.lineHeight(opts_.font, opts_.size);
  lines_.clear();
  for (const auto& para : splitOn(opts_.text, '\n')) {
    if (isWrapped())
      wrapParagraph(para, opts_.width, measure, lines_);
    else
      lines_.push_back(para);
  }
  if (isWrapped()) {
    w_ = opts_.width;
  } else {
    w_ = 0;
    for (const auto& l : lines_) w_ = std::max(w_, measure(l));
  }
  h_ = (isWrapped() && opts_.height > 0) ? opts_.height : lineH_ * static_cast<double>(lines_.size());
}

double Text::width() const { return layout(), w_; }
double Text::height() const { return layout(), h_; }
const std::vector<std::string>& Text::lines() const { return layout(), lines_; }
double Text::lineHeight() const { return layout(), lineH_; }

}  // namespace eng
