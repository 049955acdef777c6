// The question kinds' rules, held for every topic whose row has a question bank: each
// question built from its row as the test screen builds it, answered as its table prints
// the right answers (tests/app/topic_expectations.cpp).
#include <algorithm>
#include <cstdlib>
#include <set>

#include "classes/AssetList.h"
#include "classes/steps/questions/HotspotQuestion.h"
#include "classes/steps/questions/QuestionBank.h"
#include "classes/steps/questions/SlotQuestion.h"
#include "classes/steps/questions/TwoPictureQuestion.h"
#include "classes/topics/Topics.h"
#include "engine_sdl/fonts.h"
#include "test_section_fixture.h"
#include "topic_expectations.h"

namespace topictest {
namespace {

using namespace mirelune::questions;

// A right answer as a table prints it: a letter, "picture n" or "zone n"; n counts from 1.
struct Answer {
  enum class Form { Letter, Picture, Zone, Unknown } form = Form::Unknown;
  int index = -1;  // from 0
};

Answer parse(const std::string& s) {
  if (s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z') return {Answer::Form::Letter, s[0] - 'A'};
  for (const auto& [prefix, form] : {std::pair{"picture ", Answer::Form::Picture}, std::pair{"zone ", Answer::Form::Zone}}) {
    const std::string p = prefix;
    if (s.rfind(p, 0) == 0) return {form, std::atoi(s.c_str() + p.size()) - 1};
  }
  return {};
}

void collectPaths(const eng::DisplayObject& o, std::set<std::string>& out) {
  if (o.kind() == eng::Kind::Image) out.insert(static_cast<const eng::Image&>(o).path());
  if (o.kind() == eng::Kind::TwoFrame) {
    const auto& t = static_cast<const eng::TwoFrameImage&>(o);
    out.insert(t.path(1));
    out.insert(t.path(2));
  }
  if (o.kind() == eng::Kind::Group)
    for (const auto& c : static_cast<const eng::Group&>(o).children()) collectPaths(*c, out);
}

class BankChecks : public testsection::QuestionFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    const mirelune::TopicRow& row = mirelune::topicRow(GetParam());
    expect = bankExpectations(row.number);
    ASSERT_NE(expect, nullptr) << row.name << " has a question bank but no bank expectations: give topic "
                               << row.number << " its entry in tests/app/topic_expectations.cpp";
    bank = row.questions();
    list = questionList(bank);
  }
  void TearDown() override {
    if (question) question->removeSelf();
    engine.services().metrics = nullptr;
  }

  QuestionPtr make(std::size_t i) {
    events.clear();
    if (question) question->removeSelf();
    return show(list.at(i)());
  }
  // Taps an answer of the question; false (with a failure) when the question has no such answer.
  bool tapAnswer(const QuestionPtr& q, const std::string& text) {
    const Answer a = parse(text);
    if (auto s = std::dynamic_pointer_cast<SlotQuestion>(q)) {
      if ((a.form == Answer::Form::Letter || a.form == Answer::Form::Picture) && a.index >= 0 &&
          a.index < s->slotCount()) {
        tap(s->answerControl(a.index));
        return true;
      }
    } else if (auto h = std::dynamic_pointer_cast<HotspotQuestion>(q)) {
      if (a.form == Answer::Form::Zone && a.index >= 0 && a.index < 8) {
        tapAt(h->zoneCentre(a.index));
        return true;
      }
    } else if (auto p = std::dynamic_pointer_cast<TwoPictureQuestion>(q)) {
      if (a.form == Answer::Form::Picture && a.index >= 0 && a.index < 2) {
        tap(p->picture(a.index));
        return true;
      }
    }
    ADD_FAILURE() << q->name << " has no answer \"" << text << "\"";
    return false;
  }
  // Taps every answer the question offers.
  void tapEverything(const QuestionPtr& q) {
    if (auto s = std::dynamic_pointer_cast<SlotQuestion>(q)) {
      for (int slot = 0; slot < s->slotCount(); ++slot) tap(s->answerControl(slot));
    } else if (auto h = std::dynamic_pointer_cast<HotspotQuestion>(q)) {
      for (int zone = 0; zone < 8; ++zone) tapAt(h->zoneCentre(zone));
    } else if (auto p = std::dynamic_pointer_cast<TwoPictureQuestion>(q)) {
      for (int i = 0; i < 2; ++i) tap(p->picture(i));
    }
  }
  void useRealFonts() {
    fonts = std::make_unique<eng::sdl::Fonts>(std::string(MIRELUNE_ASSETS_DIR) + "fonts/", [](const std::string&) {});
    metrics = std::make_unique<eng::sdl::TtfTextMetrics>(*fonts);
    engine.services().metrics = metrics.get();
  }

  const BankExpectations* expect = nullptr;
  QuestionBank bank;
  QuestionList list;
  std::unique_ptr<eng::sdl::Fonts> fonts;
  std::unique_ptr<eng::sdl::TtfTextMetrics> metrics;
};

// Each question's right answer, as the table prints it, tapped first: the whole point, and
// the next arrow unlocked once, whatever is tapped afterwards.
TEST_P(BankChecks, RightAnswersTappedFirstScoreOneAndUnlockOnce) {
  ASSERT_EQ(bank.size(), expect->rightAnswers.size());
  for (std::size_t i = 0; i < bank.size(); ++i) {
    auto q = make(i);
    const std::string number = "question " + std::to_string(i + 1);
    advance(10);
    EXPECT_EQ(count(LOCKNEXT), 1) << number;
    EXPECT_EQ(count(UNLOCKNEXT), 0) << number;
    for (const std::string& a : expect->rightAnswers[i]) {
      ASSERT_TRUE(tapAnswer(q, a)) << number;
    }
    EXPECT_TRUE(q->isSolved()) << number;
    EXPECT_DOUBLE_EQ(q->score(), 1) << number;
    EXPECT_EQ(count(UNLOCKNEXT), 1) << number;
    tapEverything(q);
    advance(1000);
    EXPECT_DOUBLE_EQ(q->score(), 1) << number;
    EXPECT_EQ(count(UNLOCKNEXT), 1) << number;
    EXPECT_EQ(count(LOCKNEXT), 1) << number;
  }
}

// With the real fonts: every question text fits its box, or stays above the pictures where
// its kind gives it no box; no answer runs off the screen.
TEST_P(BankChecks, TextsFitTheirBoxes) {
  useRealFonts();
  for (std::size_t i = 0; i < bank.size(); ++i) {
    auto q = make(i);
    if (auto s = std::dynamic_pointer_cast<SlotQuestion>(q)) {
      const auto& box = s->desc().question;
      const auto& text = *s->questionText();
      if (box.boxHeight > 0) {
        EXPECT_LE(text.lineHeight() * static_cast<double>(text.lines().size()), box.boxHeight + 1e-9)
            << text.text() << " wraps to " << text.lines().size() << " lines";
      } else {
        // No fixed box: the text grows with its lines, and must stay on screen and above the
        // answers.
        const eng::Rect t = text.contentBounds();
        EXPECT_GE(t.y, mirelune::screen.top) << text.text();
        for (int slot = 0; slot < s->slotCount(); ++slot) {
          const auto& a = *s->answerText(slot);
          if (!a.text().empty()) {
            EXPECT_LE(t.bottom(), a.contentBounds().y) << text.text();
          }
        }
      }
      for (int slot = 0; slot < s->slotCount(); ++slot) {
        const auto& a = *s->answerText(slot);
        if (a.text().empty()) continue;
        if (a.isWrapped()) {
          EXPECT_LE(a.lineHeight() * static_cast<double>(a.lines().size()), a.height()) << a.text();
        }
        EXPECT_LE(a.contentBounds().right(), mirelune::screen.right) << a.text();
      }
      continue;
    }
    std::shared_ptr<eng::DisplayObject> text;
    for (const auto& c : q->children())
      if (c->name == "questionText") text = c;
    ASSERT_TRUE(text) << q->name;
    const eng::Rect t = text->contentBounds();
    EXPECT_GE(t.x, mirelune::screen.left) << q->name;
    EXPECT_LE(t.right(), mirelune::screen.right) << q->name;
    EXPECT_GE(t.y, mirelune::screen.top) << q->name;
    for (const auto& c : q->children()) {
      if (c->kind() == eng::Kind::Image) {
        EXPECT_LE(t.bottom(), c->contentBounds().y) << q->name << " over " << c->name;
      }
      if (c->kind() == eng::Kind::Text && c != text) {
        EXPECT_GE(c->contentBounds().x, mirelune::screen.left) << c->name;
        EXPECT_LE(c->contentBounds().right(), mirelune::screen.right) << c->name;
      }
    }
  }
}

// Builds and answers every question: each picture it shows is in the bank's own list, and
// nothing it opens is missing from the app's.
TEST_P(BankChecks, EveryFileTheQuestionsOpenIsListed) {
  const std::vector<std::string> assets = bankAssets(bank);
  const std::set<std::string> listed(assets.begin(), assets.end());
  for (std::size_t i = 0; i < bank.size(); ++i) {
    auto q = make(i);
    tapEverything(q);
    advance(1000);
    std::set<std::string> shown;
    collectPaths(*q, shown);
    for (const std::string& path : shown) {
      EXPECT_TRUE(listed.count(path)) << q->name << " shows " << path;
    }
  }
  for (const auto& line : engine.console().all())
    EXPECT_EQ(line.text.rfind("Asset not listed", 0), std::string::npos) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Topics, BankChecks, ::testing::ValuesIn(topicsWithBanks()),
                         [](const ::testing::TestParamInfo<int>& info) { return topicTestName(info.param); });

}  // namespace
}  // namespace topictest
