// Hotspot and two-picture questions.
#include "classes/steps/questions/HotspotQuestion.h"
#include "classes/steps/questions/TwoPictureQuestion.h"
#include "test_section_fixture.h"

namespace testsection {
namespace {

using namespace mirelune::questions;

class HotspotTest : public QuestionFixture {
 protected:
  std::shared_ptr<HotspotQuestion> make(HotspotForm form, const std::string& right, bool logs = false) {
    return show(HotspotQuestion::create({"QuestionTest", "3. Touch it.", form, right, logs}));
  }
  // Zone "n" (1 to 8) at its centre.
  void touchZone(const std::shared_ptr<HotspotQuestion>& q, int n) { tapAt(q->zoneCentre(n - 1)); }
  int marks(const std::string& name) const {
    int n = 0;
    for (const auto& c : question->children()) n += c->name == name;
    return n;
  }
};

TEST_F(HotspotTest, EightZonesScoreByTheDifferentWrongZonesTouchedFirst) {
  struct Case {
    std::vector<int> wrong;
    double score;
    int crosses;
  };
  const Case cases[] = {
      {{}, 1, 0}, {{2}, 0.6, 1}, {{2, 7}, 0.2, 2}, {{2, 7, 8}, 0, 3}, {{2, 7, 8, 4, 6}, 0, 5}, {{8, 8, 8}, 0.6, 1},
  };
  for (const Case& c : cases) {
    events.clear();
    auto q = make(HotspotForm::EightZones, "1");
    for (int w : c.wrong) touchZone(q, w);
    touchZone(q, 1);
    EXPECT_DOUBLE_EQ(q->score(), c.score);
    EXPECT_EQ(marks("crossMark"), c.crosses);
    EXPECT_EQ(marks("tickMark"), 1);
    EXPECT_EQ(count(UNLOCKNEXT), 1);
    q->removeSelf();
  }
  EXPECT_EQ(countLogged("score 1"), 1);
}

TEST_F(HotspotTest, MarksSitOnTheirZonesAndNothingChangesOnceAnswered) {
  auto q = make(HotspotForm::EightZones, "5");
  touchZone(q, 4);
  touchZone(q, 5);
  touchZone(q, 6);
  touchZone(q, 4);
  EXPECT_EQ(marks("crossMark"), 1);
  EXPECT_EQ(marks("tickMark"), 1);
  EXPECT_DOUBLE_EQ(q->score(), 0.6);
  EXPECT_EQ(count(UNLOCKNEXT), 1);
  for (const auto& c : q->children()) {
    if (c->name == "crossMark") {
      EXPECT_EQ(centre(*c).x, q->zoneCentre(3).x);
    }
    if (c->name == "tickMark") {
      EXPECT_EQ(centre(*c).y, q->zoneCentre(4).y);
    }
  }
}

TEST_F(HotspotTest, ATouchCountsWhereItEndsAndNowhereButOnAZone) {
  auto q = make(HotspotForm::EightZones, "1");
  down(q->zoneCentre(0));
  move(q->zoneCentre(0));
  EXPECT_FALSE(q->isSolved()) << "begin and move do nothing";
  up(q->zoneCentre(1));
  EXPECT_EQ(marks("crossMark"), 1) << "ended over zone 2";
  tap(q->questionText());
  tapAt({240, 300});  // on the membrane picture, outside every zone
  EXPECT_EQ(q->attempts(), 1);
}

TEST_F(HotspotTest, TwoZoneFormListensToZonesThreeAndFiveOnly) {
  auto q = make(HotspotForm::TwoZones, "5");
  for (int n : {1, 2, 4, 6, 7, 8}) touchZone(q, n);
  EXPECT_EQ(q->attempts(), 0);
  EXPECT_EQ(marks("crossMark"), 0);
  touchZone(q, 3);
  touchZone(q, 5);
  EXPECT_DOUBLE_EQ(q->score(), 0) << "the single wrong zone costs the whole point";
  q->removeSelf();
  q = make(HotspotForm::TwoZones, "5");
  touchZone(q, 5);
  EXPECT_DOUBLE_EQ(q->score(), 1);
  int labels = 0;
  for (const auto& c : q->children())
    if (c->kind() == eng::Kind::Text && c->name != "questionText") ++labels;
  EXPECT_EQ(labels, 2);
}

TEST_F(HotspotTest, CorrectnessLinesWhenTheRowAsksForThem) {
  auto q = make(HotspotForm::EightZones, "8", true);
  touchZone(q, 1);
  touchZone(q, 1);
  touchZone(q, 8);
  EXPECT_EQ(countLogged("incorrect"), 1);
  EXPECT_EQ(countLogged("correct"), 1);
}

class TwoPictureTest : public QuestionFixture {};

TEST_F(TwoPictureTest, RightPictureFirstScoresOneWithTheTickAboveIt) {
  auto q = show(TwoPictureQuestion::create({"QuestionTest", "9. Which one?", "2"}));
  tap(q->picture(1));
  EXPECT_DOUBLE_EQ(q->score(), 1);
  for (const auto& c : q->children())
    if (c->name == "tickMark") {
      EXPECT_EQ(c->x(), q->picture(1)->x());
      EXPECT_EQ(c->y(), q->picture(1)->y() - 50);
    }
  tap(q->picture(0));
  EXPECT_DOUBLE_EQ(q->picture(0)->alpha(), 1) << "answered: nothing reacts";
}

TEST_F(TwoPictureTest, WrongPictureFadesWithItsCaptionAndCostsThePoint) {
  auto q = show(TwoPictureQuestion::create({"QuestionTest", "9. Which one?", "2"}));
  runTo(100);
  tap(q->picture(0));
  advance(1000);
  EXPECT_NEAR(q->picture(0)->alpha(), 0.2, 1e-9);
  EXPECT_NEAR(q->caption(0)->alpha(), 0.2, 1e-9);
  tap(q->picture(0));
  EXPECT_EQ(q->attempts(), 1);
  tap(q->picture(1));
  EXPECT_DOUBLE_EQ(q->score(), 0);
  EXPECT_EQ(count(UNLOCKNEXT), 1);
}

}  // namespace
}  // namespace testsection
