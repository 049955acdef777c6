#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

// The engine's default metrics: at size 10 every code point is 5 wide, a line 12 high.
using TextTest = EngineTest;

using Lines = std::vector<std::string>;

struct LayoutCase {
  const char* what;
  std::string text;
  double width, height;
  Lines lines;
  double w, h;
  friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }
};

class TextLayout : public EngineTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TextLayout, BreaksAndSizes) {
  const auto& c = GetParam();
  auto t = Text::create({.text = c.text, .size = 10, .width = c.width, .height = c.height});
  EXPECT_EQ(t->lines(), c.lines) << c.what;
  EXPECT_DOUBLE_EQ(t->width(), c.w) << c.what;
  EXPECT_DOUBLE_EQ(t->height(), c.h) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayout,
    ::testing::Values(
        LayoutCase{"single line", "Hello", 0, 0, {"Hello"}, 25, 12},
        LayoutCase{"empty keeps one line's height", "", 0, 0, {""}, 0, 12},
        LayoutCase{"explicit breaks", "ab\ncdef", 0, 0, {"ab", "cdef"}, 20, 24},
        LayoutCase{"code points, not bytes", "\xC3\xA9t\xC3\xA9", 0, 0, {"\xC3\xA9t\xC3\xA9"}, 15, 12},
        LayoutCase{"greedy wrap", "aaaa bbbb cccc", 50, 0, {"aaaa bbbb", "cccc"}, 50, 24},
        LayoutCase{"a line that fits exactly", "aaaa bbbbb", 50, 0, {"aaaa bbbbb"}, 50, 12},
        LayoutCase{"long word broken", "abcdefghijklmnopqrstuvwxy", 50, 0, {"abcdefghij", "klmnopqrst", "uvwxy"}, 50, 36},
        LayoutCase{"long word after a short one", "ab cdefghijklm no", 50, 0, {"ab", "cdefghijkl", "m no"}, 50, 36},
        LayoutCase{"breaks inside a wrapped text", "aa\n\nbb cc", 50, 0, {"aa", "", "bb cc"}, 50, 36},
        LayoutCase{"wrapped empty", "", 50, 0, {""}, 50, 12},
        LayoutCase{"fixed box", "aaaa bbbb cccc", 50, 47, {"aaaa bbbb", "cccc"}, 50, 47}));

TEST_F(TextTest, KeepsItsAnchorPointWhenTheStringChanges) {
  auto centred = Text::create({.text = "short", .size = 10, .width = 50});
  centred->moveTo(100, 100);
  engine.stage().insert(centred);
  centred->setText("a much longer caption that wraps onto several lines");
  Rect b = centred->contentBounds();
  EXPECT_DOUBLE_EQ(centred->x(), 100);
  EXPECT_DOUBLE_EQ(b.y + b.h / 2, 100);  // grew equally up and down
  EXPECT_GT(b.h, 12);

  auto left = Text::create({.text = "ab", .size = 10});
  left->setAnchor(0, 0.5);
  left->moveTo(20, 50);
  engine.stage().insert(left);
  left->setText("abcdefgh");
  EXPECT_DOUBLE_EQ(left->contentBounds().x, 20);
  EXPECT_DOUBLE_EQ(left->contentBounds().w, 40);
  EXPECT_DOUBLE_EQ(left->contentBounds().y, 44);
}

namespace {

class WideMetrics : public TextMetrics {
 public:
  double measure(const std::string&, double size, std::string_view s) const override {
    return static_cast<double>(s.size()) * size;
  }
  double lineHeight(const std::string&, double size) const override { return 2 * size; }
};

}  // namespace

TEST_F(TextTest, LaysOutWithTheInstalledMetrics) {
  auto t = Text::create({.text = "ab cd", .size = 10, .width = 30});
  EXPECT_EQ(t->lines(), (Lines{"ab cd"}));  // 25 wide with the default metrics
  WideMetrics wide;
  const TextMetrics* before = engine.services().metrics;
  engine.services().metrics = &wide;
  EXPECT_EQ(t->lines(), (Lines{"ab", "cd"}));
  EXPECT_DOUBLE_EQ(t->lineHeight(), 20);
  EXPECT_DOUBLE_EQ(t->height(), 40);
  engine.services().metrics = before;  // restore before `wide` goes
}

TEST_F(TextTest, DefaultsAndOptions) {
  auto t = Text::create({.text = "x"});
  EXPECT_EQ(t->options().font, "Roboto-Bold");
  EXPECT_EQ(t->options().color, (Color{1, 1, 1, 1}));
  EXPECT_FALSE(t->isWrapped());
  t->setColor({0.6, 0.98, 0.6, 1});
  EXPECT_EQ(t->options().color, (Color{0.6, 0.98, 0.6, 1}));
}
