// The ETC questions: every right answer and its ladder, the console lines some of them
// write, their pictures' layers, their texts in their boxes with the real fonts.
#include <algorithm>
#include <filesystem>
#include <variant>

#include <SDL.h>
#include <SDL_image.h>

#include "classes/etc/test/ETCQuestionBank.h"
#include "classes/steps/questions/HotspotQuestion.h"
#include "classes/steps/questions/SlotQuestion.h"
#include "classes/steps/questions/TwoPictureQuestion.h"
#include "engine_sdl/backend.h"
#include "engine_sdl/fonts.h"
#include "test_section_fixture.h"

namespace testsection {
namespace {

using namespace mirelune;
using namespace mirelune::questions;

// What a learner touches: a letter slot (0 is A), a zone "1" to "8", or a picture "1" or "2".
struct Target {
  enum Kind { Slot, Zone, Picture } kind;
  int index;  // slot from 0; zone and picture from 1
};
Target slot(char letter) { return {Target::Slot, letter - 'A'}; }
Target zone(int n) { return {Target::Zone, n}; }
Target picture(int n) { return {Target::Picture, n}; }

// A picture as drawn: the plain file's pixels fitted to its box on the screen.
class DrawnPicture {
 public:
  DrawnPicture(const eng::Image& image) : box_(image.contentBounds()) {
    SDL_Surface* loaded = IMG_Load((std::string(MIRELUNE_ASSETS_DIR) + image.path()).c_str());
    if (!loaded) return;
    pixels_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  ~DrawnPicture() { SDL_FreeSurface(pixels_); }
  DrawnPicture(const DrawnPicture&) = delete;
  DrawnPicture& operator=(const DrawnPicture&) = delete;

  bool loaded() const { return pixels_ != nullptr; }
  // The left edge of what is drawn between the content rows y0 and y1 (the box's right
  // edge when nothing is); transparent margins do not count.
  double drawnLeft(double y0, double y1) const {
    const int top = std::max(0, static_cast<int>((y0 - box_.y) / box_.h * pixels_->h));
    const int bottom = std::min(pixels_->h, static_cast<int>((y1 - box_.y) / box_.h * pixels_->h) + 1);
    const auto* rows = static_cast<const Uint8*>(pixels_->pixels);
    int left = pixels_->w;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < left; ++x)
        if (rows[y * pixels_->pitch + x * 4 + 3] > 24) left = x;
    return box_.x + box_.w * left / pixels_->w;
  }

 private:
  eng::Rect box_;
  SDL_Surface* pixels_ = nullptr;
};

class ETCBankTest : public QuestionFixture {
 protected:
  QuestionPtr make(int number) {
    auto list = questionList(etc_test::etcBank());
    return show(list.at(static_cast<std::size_t>(number - 1))());
  }
  std::shared_ptr<SlotQuestion> makeLetter(int number) {
    auto q = std::dynamic_pointer_cast<SlotQuestion>(make(number));
    EXPECT_TRUE(q) << number;
    return q;
  }
  eng::Point where(const QuestionPtr& q, Target t) {
    if (auto s = std::dynamic_pointer_cast<SlotQuestion>(q)) return centre(*s->answerControl(t.index));
    if (auto h = std::dynamic_pointer_cast<HotspotQuestion>(q)) return h->zoneCentre(t.index - 1);
    return centre(*std::dynamic_pointer_cast<TwoPictureQuestion>(q)->picture(t.index - 1));
  }
  void touch(const QuestionPtr& q, Target t) { tapAt(where(q, t)); }
  // Lines written since the console held `from` lines.
  int loggedSince(std::size_t from, const std::string& text) {
    const auto& all = engine.console().all();
    return static_cast<int>(std::count_if(all.begin() + static_cast<std::ptrdiff_t>(from), all.end(),
                                          [&](const auto& l) { return l.text == text; }));
  }
  static int layer(const QuestionPtr& q, const std::string& name) {
    for (int i = 0; i < q->numChildren(); ++i)
      if (q->children()[i]->name == name) return i;
    return -1;
  }
};

struct Row {
  int number;
  Target right;
  std::vector<Target> wrong;  // in the order a learner tries them
  bool twoChoice = false;     // 1 or 0 instead of the ladder
};

// The right answers in test order, each with the wrong answers tried before it.
const std::vector<Row>& rows() {
  static const std::vector<Row> r = {
      {1, slot('A'), {slot('B'), slot('C'), slot('D')}},
      {2, slot('A'), {slot('D'), slot('C'), slot('B')}},
      {3, zone(1), {zone(2), zone(8), zone(7)}},
      {4, zone(8), {zone(1), zone(3), zone(5)}},
      {5, slot('D'), {slot('A'), slot('B'), slot('C')}},
      {6, slot('A'), {slot('B'), slot('C'), slot('D')}},
      {7, slot('D'), {slot('C'), slot('B'), slot('A')}},
      {8, slot('B'), {slot('D'), slot('A'), slot('C')}},
      {9, picture(2), {picture(1)}, true},
      {10, zone(5), {zone(3)}, true},
      {11, zone(5), {zone(3), zone(6), zone(4)}},
      {12, slot('B'), {slot('A'), slot('C'), slot('D')}},
      {13, slot('A'), {slot('D'), slot('B'), slot('C')}},
      {14, slot('A'), {slot('B'), slot('D'), slot('C')}},
      {15, slot('C'), {slot('A'), slot('D'), slot('B')}},
      {16, zone(3), {zone(2), zone(5), zone(1)}},
      {17, slot('D'), {slot('C'), slot('A'), slot('B')}},
      {18, slot('B'), {slot('D'), slot('A'), slot('C')}},
      {19, slot('D'), {slot('A'), slot('B'), slot('C')}},
  };
  return r;
}

TEST_F(ETCBankTest, EveryQuestionScoresByTheWrongAnswersTriedBeforeTheRightOne) {
  ASSERT_EQ(etc_test::etcBank().size(), rows().size());
  for (const Row& r : rows()) {
    for (std::size_t wrong = 0; wrong <= r.wrong.size(); ++wrong) {
      events.clear();
      auto q = make(r.number);
      EXPECT_EQ(q->name, moduleName(r.number));
      advance(1);
      EXPECT_EQ(count(LOCKNEXT), 1) << r.number;
      for (std::size_t i = 0; i < wrong; ++i) touch(q, r.wrong[i]);
      if (wrong > 0) touch(q, r.wrong[0]);  // a spent answer counts once
      EXPECT_EQ(count(UNLOCKNEXT), 0) << r.number;
      touch(q, r.right);
      const int attempts = static_cast<int>(wrong) + 1;
      const Fifths expected = r.twoChoice ? twoChoiceScore(attempts) : scoreForAttempts(attempts);
      EXPECT_EQ(q->scoreFifths(), expected) << "question " << r.number << " after " << wrong << " wrong";
      EXPECT_EQ(count(UNLOCKNEXT), 1) << r.number;
      // Answered: nothing else counts.
      for (const Target& t : r.wrong) touch(q, t);
      touch(q, r.right);
      EXPECT_EQ(q->attempts(), attempts) << r.number;
      EXPECT_EQ(count(UNLOCKNEXT), 1) << r.number;
      q->removeSelf();
      advance(1);
    }
  }
}

TEST_F(ETCBankTest, OnlyQuestionNineteenWritesButtonLines) {
  for (const Row& r : rows()) {
    if (r.right.kind != Target::Slot) continue;
    const std::size_t from = engine.console().all().size();
    auto q = make(r.number);
    touch(q, r.wrong[0]);
    touch(q, r.wrong[0]);  // spent: writes the line and does nothing else
    touch(q, r.right);
    touch(q, r.wrong[1]);  // answered: no button listens any more
    EXPECT_EQ(loggedSince(from, "button ended"), r.number == 19 ? 3 : 0) << r.number;
    EXPECT_EQ(loggedSince(from, "score 0.6"), 1) << r.number;
    q->removeSelf();
  }
}

TEST_F(ETCBankTest, QuestionFourAloneWritesItsCorrectnessLines) {
  for (int number : {3, 4, 10, 11, 16}) {
    const std::size_t from = engine.console().all().size();
    const Row& r = rows()[static_cast<std::size_t>(number - 1)];
    auto q = make(number);
    touch(q, r.wrong[0]);
    touch(q, r.wrong[0]);
    touch(q, r.right);
    EXPECT_EQ(loggedSince(from, "incorrect"), number == 4 ? 1 : 0) << number;
    EXPECT_EQ(loggedSince(from, "correct"), number == 4 ? 1 : 0) << number;
    q->removeSelf();
  }
}

// Pictures lie beneath the question text and the answers, a caption right after its complex,
// and a tap on any of them does nothing.
TEST_F(ETCBankTest, PicturesLieBeneathTheGroupsAndTakeNoTaps) {
  struct Case {
    int number;
    std::vector<std::string> pictures;  // bottom first
  };
  const Case cases[] = {
      {1, {"mitochondrion"}},
      {2, {"mitochondrion"}},
      {5, {"complex", "caption"}},
      {6, {"complex", "caption"}},
      {7, {"complex", "caption"}},
      {8, {"complex", "caption"}},
      {12, {"membranePicture", "nadh"}},
      {13, {"membranePicture", "nadh"}},
      {14, {"membranePicture", "fadh2"}},
      {17, {"glucose", "proton"}},
      {18, {"atpSynthase"}},
      {19, {"atpSynthase"}},
  };
  for (const Case& c : cases) {
    auto q = makeLetter(c.number);
    ASSERT_EQ(layer(q, "titleGroup"), static_cast<int>(c.pictures.size())) << c.number;
    for (std::size_t i = 0; i < c.pictures.size(); ++i) {
      const auto& child = q->children()[i];
      EXPECT_EQ(child->name, c.pictures[i]) << c.number;
      EXPECT_FALSE(child->hasTouchListeners()) << c.number;
      tap(child);
    }
    EXPECT_EQ(q->attempts(), 0) << c.number;
    for (int s = 0; s < q->slotCount(); ++s) EXPECT_TRUE(q->isOff(s)) << c.number;
    EXPECT_EQ(layer(q, "buttonGroup"), q->numChildren() - 1) << c.number;
    q->removeSelf();
  }
}

// With the real fonts: every text fits its box, stays on the screen and clear of the
// pictures beside it.
TEST_F(ETCBankTest, TextsFitTheirBoxesAndClearThePictures) {
  eng::sdl::Fonts fonts(std::string(MIRELUNE_ASSETS_DIR) + "fonts/", [](const std::string&) {});
  eng::sdl::TtfTextMetrics metrics(fonts);
  engine.services().metrics = &metrics;
  for (const Row& r : rows()) {
    auto q = make(r.number);
    const bool letters = r.right.kind == Target::Slot;
    auto s = std::dynamic_pointer_cast<SlotQuestion>(q);
    std::shared_ptr<eng::Text> text;
    if (s) {
      text = s->questionText();
    } else {
      for (const auto& c : q->children())
        if (c->name == "questionText") text = std::dynamic_pointer_cast<eng::Text>(c);
    }
    ASSERT_TRUE(text) << r.number;
    const double textHeight = text->lineHeight() * static_cast<double>(text->lines().size());
    if (s && s->desc().question.boxHeight > 0) {
      EXPECT_LE(textHeight, s->desc().question.boxHeight + 1e-9)
          << text->text() << " wraps to " << text->lines().size() << " lines";
    }
    const eng::Rect textBox = text->contentBounds();
    EXPECT_GE(textBox.x, 48) << "clear of the menu button: " << r.number;
    EXPECT_LE(textBox.right(), 480) << r.number;

    // Pictures: everything before the groups, or the whole view of a touch question.
    std::vector<std::unique_ptr<DrawnPicture>> pictures;
    for (const auto& c : q->children()) {
      if (c->name == "titleGroup" || c.get() == text.get()) break;
      if (c->kind() != eng::Kind::Image) continue;
      EXPECT_LE(textBox.y + textHeight, c->contentBounds().y + 1e-9) << "question text over a picture: " << r.number;
      pictures.push_back(std::make_unique<DrawnPicture>(static_cast<const eng::Image&>(*c)));
      ASSERT_TRUE(pictures.back()->loaded()) << static_cast<const eng::Image&>(*c).path();
    }
    ASSERT_FALSE(pictures.empty() && !letters) << r.number;
    if (!letters) {
      q->removeSelf();
      continue;
    }
    for (int i = 0; i < s->slotCount(); ++i) {
      const auto& a = *s->answerText(i);
      EXPECT_FALSE(a.isWrapped()) << a.text();
      const eng::Rect box = a.contentBounds();
      EXPECT_LE(box.right(), 480) << a.text();
      for (const auto& p : pictures)
        EXPECT_LE(box.right() + 2, p->drawnLeft(box.y, box.bottom()))
            << a.text() << " runs into a picture of question " << r.number;
    }
    q->removeSelf();
  }
}

}  // namespace
}  // namespace testsection
