// The Pyruvate oxidation exercise played on its own: solved from its drop records, every
// step's way back, and the cases its steps are built around.
#include <filesystem>
#include <memory>
#include <set>

#include "InteractSection.h"
#include "classes/interface/ObjectData.h"
#include "classes/pyruvate/interact/PyruvateInteract.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "engine_sdl/backend.h"
#include "engine_sdl/fonts.h"
#include "interact_fixture.h"

namespace interacttest {
namespace {

using namespace mirelune::interact;
using namespace mirelune::step_events;
using mirelune::DropRecord;
using mirelune::TargetInfo;
using mirelune::pyruvate::exercise::Obj;

// What the learner sees of one object.
struct Seen {
  std::string name;
  double alpha, x, y, rotation, xScale, yScale;
};

class PyruvateExercise : public InteractEngineTest {
 protected:
  void SetUp() override {
    InteractEngineTest::SetUp();
    def = mirelune::pyruvate::exercise::pyruvateInteractDef();
    player = std::make_unique<ExercisePlayer>(def);
    engine->stage().insert(player->group());
    engine->stage().insert(player->textLabel());
  }
  void TearDown() override {
    player.reset();
    InteractEngineTest::TearDown();
  }

  eng::ObjectPtr obj(Obj o) const { return player->object(static_cast<int>(o)); }
  const StepRow& forward(int k) const { return def.steps.forward.at(k); }
  // When the current step (forward or back) began: its LOCKPREV.
  double stepStart() const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->name == LOCKPREV) return it->t;
    return -1;
  }
  // Runs to the moment the current step arms its interaction.
  void runToArmed(bool back = false) {
    const int k = player->getStep();
    const auto& table = back ? def.steps.backward : def.steps.forward;
    const double arm = table.count(k) ? table.at(k).arm : 0;
    runTo(stepStart() + arm * 500);
  }
  void startStep1() {
    runTo(200);
    ASSERT_EQ(player->getStep(), 1);
    runToArmed();
  }

  // A drop point computed from the record: its centre, or a point left of it when the
  // drag must leave the rectangle.
  static eng::Point dropPoint(const DropRecord& r, bool invert) {
    if (!invert) return {r.left + r.width / 2, r.top + r.height / 2};
    return {r.left - 30, r.top + r.height / 2};
  }
  const DropRecord& recordOf(Obj o, int entry) const {
    return obj(o)->ext<TargetInfo>().at(static_cast<std::size_t>(entry - 1));
  }
  // Does what the current step asks for.
  void solve() {
    const StepRow& row = forward(player->getStep());
    const Interaction& in = row.interaction;
    eng::ObjectPtr o = player->object(in.object);
    switch (row.kind) {
      case StepKind::Drag: {
        const eng::Point p = dropPoint(o->ext<TargetInfo>().at(in.targetIndex - 1), in.invertHit);
        dragTo(*o, p.x, p.y);
        break;
      }
      case StepKind::Tap:
        tapOn(*o);
        break;
      case StepKind::End:
        player->nextStep();  // the host's end button
        break;
      default:
        FAIL() << "step " << player->getStep() << " asks for nothing the learner does";
    }
  }

  std::vector<Seen> scene() const {
    std::vector<Seen> out;
    for (const auto& c : player->group()->children()) {
      out.push_back({c->name, c->alpha(), c->x(), c->y(), c->rotation(), c->xScale(), c->yScale()});
    }
    return out;
  }
  static void expectSame(const std::vector<Seen>& was, const std::vector<Seen>& is, int k) {
    ASSERT_EQ(was.size(), is.size());
    for (std::size_t i = 0; i < was.size(); ++i) {
      const Seen& a = was[i];
      const Seen& b = is[i];
      EXPECT_NEAR(a.alpha, b.alpha, 1e-6) << a.name << " back at step " << k;
      if (a.alpha == 0 && b.alpha == 0) continue;  // hidden: its place does not show
      EXPECT_NEAR(a.x, b.x, 1e-6) << a.name << " back at step " << k;
      EXPECT_NEAR(a.y, b.y, 1e-6) << a.name << " back at step " << k;
      EXPECT_NEAR(a.rotation, b.rotation, 1e-6) << a.name << " back at step " << k;
      EXPECT_NEAR(a.xScale, b.xScale, 1e-6) << a.name << " back at step " << k;
      EXPECT_NEAR(a.yScale, b.yScale, 1e-6) << a.name << " back at step " << k;
    }
  }

  ExerciseDef def;
  std::unique_ptr<ExercisePlayer> player;
};

TEST_F(PyruvateExercise, FourteenInteractionsThenTheEndAndFinishSteps) {
  std::multiset<StepKind> kinds;
  for (int k = 1; k <= 16; ++k) {
    ASSERT_TRUE(def.steps.forward.count(k)) << k;
    EXPECT_TRUE(forward(k).hasArm()) << k;
    kinds.insert(forward(k).kind);
  }
  EXPECT_EQ(kinds.count(StepKind::Drag), 9u);
  EXPECT_EQ(kinds.count(StepKind::Tap), 5u);
  EXPECT_EQ(forward(15).kind, StepKind::End);
  EXPECT_EQ(forward(16).kind, StepKind::Finish);
  for (int k = 1; k <= 14; ++k) {
    ASSERT_TRUE(def.steps.backward.count(k)) << k;
    EXPECT_TRUE(def.steps.backward.at(k).hasArm()) << k;
  }
  EXPECT_EQ(def.captions.size(), 15u);
}

TEST_F(PyruvateExercise, BuiltHiddenAtKeyframeOneAndStartedAfter200Ms) {
  EXPECT_EQ(player->getStep(), 0);
  EXPECT_EQ(player->group()->numChildren(), 17);
  for (const auto& c : player->group()->children()) {
    EXPECT_EQ(c->alpha(), 0) << c->name;
    const auto& k = c->ext<mirelune::Keyframes>();
    EXPECT_EQ(c->x(), k.xt.at(1)) << c->name;
    EXPECT_EQ(c->y(), k.yt.at(1)) << c->name;
  }
  EXPECT_EQ(player->textLabel()->text(), def.captions[0]);
  EXPECT_DOUBLE_EQ(player->textLabel()->y(), 320 - player->textLabel()->height() / 2 - 20);
  runTo(199);
  EXPECT_EQ(player->getStep(), 0);
  runTo(200);
  EXPECT_EQ(player->getStep(), 1);
}

// Solves every step from the drop records alone, to the finish.
TEST_F(PyruvateExercise, AWalkFromTheDropRecordsReachesTheFinish) {
  startStep1();
  for (int k = 1; k <= 15; ++k) {
    ASSERT_EQ(player->getStep(), k);
    solve();
    ASSERT_EQ(player->getStep(), k + 1) << "step " << k << " was not completed";
    runToArmed();
  }
  EXPECT_EQ(count(LEARNFINISH), 1);
  EXPECT_EQ(count(SHOWENDBUTTON), 1);
  EXPECT_EQ(count(UNLOCKNEXT), 0);
  EXPECT_EQ(count(LOCKNEXT), 0);
  EXPECT_EQ(count(MOVETEXTUP) + count(MOVETEXTDOWN) + count(SHOWTEXT) + count(HIDETEXT), 0);
  EXPECT_EQ(count(UNLOCKPREV), 16);
  EXPECT_EQ(player->textLabel()->text(), "");
  // The acetyl-CoA left over the top edge; the product table shows.
  for (Obj o : {Obj::Acetyl, Obj::CoA, Obj::Bond}) EXPECT_LT(obj(o)->y(), 0);
  EXPECT_EQ(obj(Obj::ProductTable)->alpha(), 1);
}

// After forward step k + 1 and its way back, the scene is the one forward step k left.
TEST_F(PyruvateExercise, EveryWayBackRestoresTheSceneOfTheStepBefore) {
  startStep1();
  for (int k = 1; k <= 15; ++k) {
    ASSERT_EQ(player->getStep(), k);
    advance(1000);  // the learner looks before acting
    const std::vector<Seen> before = scene();
    const std::string caption = player->textLabel()->text();
    solve();
    runToArmed();
    advance(500);
    const std::size_t e0 = events.size();
    player->prevStep();
    ASSERT_EQ(player->getStep(), k);
    EXPECT_EQ(player->textLabel()->text(), caption);
    runToArmed(true);
    advance(1500);  // every tween of the way back has ended
    expectSame(before, scene(), k);
    EXPECT_EQ(count(HIDEENDBUTTON, e0), k == 14 ? 1 : 0) << k;
    // The interaction is armed again: doing it goes on as before.
    solve();
    ASSERT_EQ(player->getStep(), k + 1);
    runToArmed();
  }
}

TEST_F(PyruvateExercise, NothingAnswersBeforeItsStepHasPlayed) {
  runTo(200);
  runTo(1199);
  dragTo(*obj(Obj::Pyruvate), 255, 125);
  EXPECT_EQ(player->getStep(), 1);
  runTo(1200);
  dragTo(*obj(Obj::Pyruvate), 255, 125);
  EXPECT_EQ(player->getStep(), 2);
  runToArmed();
  solve();  // the tap: step 3 plays for seven units
  const double start3 = now();
  runTo(start3 + 3499);
  EXPECT_FALSE(obj(Obj::Pyruvate)->hasTouchListeners());
  runTo(start3 + 3500);
  EXPECT_TRUE(obj(Obj::Pyruvate)->hasTouchListeners());
}

TEST_F(PyruvateExercise, TheTransportRectangleEndsAtThePyruvatesHeight) {
  startStep1();
  dragTo(*obj(Obj::Pyruvate), 340, 160);
  EXPECT_EQ(player->getStep(), 1);
  EXPECT_TRUE(logged("Out of target range"));
  advance(500);
  EXPECT_EQ(obj(Obj::Pyruvate)->x(), 96);
  dragTo(*obj(Obj::Pyruvate), 340, 159.5);
  EXPECT_EQ(player->getStep(), 2);
  advance(200);  // a hit stays where it was dropped until step 2 moves it on
  EXPECT_EQ(obj(Obj::Pyruvate)->x(), 340);
}

// Turned by 90 degrees, the pyruvate is 136 wide and 70 high on the screen.
TEST_F(PyruvateExercise, TheTurnedPyruvateIsTappedWhereItLies) {
  startStep1();
  solve();
  runToArmed();
  ASSERT_EQ(obj(Obj::Pyruvate)->rotation(), 90);
  const double x = obj(Obj::Pyruvate)->x(), y = obj(Obj::Pyruvate)->y();
  down(x, y + 50);
  up(x, y + 50);
  EXPECT_EQ(player->getStep(), 2);
  down(x + 60, y);
  up(x + 60, y);
  EXPECT_EQ(player->getStep(), 3);
}

// Steps 5 and 13 find their molecule already outside its rectangle; steps 12 and 14 find
// it inside.
TEST_F(PyruvateExercise, DragsOutOfTheComplexStartOnOneSideOfTheirRectangle) {
  startStep1();
  struct Case {
    int step;
    Obj object;
    bool hitInPlace;
  };
  const Case cases[] = {{5, Obj::Co2, true}, {12, Obj::SecondH, false}, {13, Obj::Nadh, true},
                        {14, Obj::Acetyl, false}};
  for (const Case& c : cases) {
    while (player->getStep() < c.step) {
      solve();
      runToArmed();
    }
    const eng::Point rest{obj(c.object)->x(), obj(c.object)->y()};
    down(rest.x, rest.y);
    up(rest.x, rest.y);
    EXPECT_EQ(player->getStep(), c.hitInPlace ? c.step + 1 : c.step) << c.step;
    if (!c.hitInPlace) {
      advance(500);
      EXPECT_EQ(obj(c.object)->x(), rest.x) << c.step;
      solve();
    }
    runToArmed();
  }
}

TEST_F(PyruvateExercise, TheAcetylCoaMovesAsOneUnit) {
  startStep1();
  while (player->getStep() < 14) {
    solve();
    runToArmed();
  }
  const auto acetyl = obj(Obj::Acetyl), coa = obj(Obj::CoA), bond = obj(Obj::Bond);
  const double dx = coa->x() - acetyl->x(), bondDy = bond->y() - acetyl->y();
  down(acetyl->x(), acetyl->y());
  move(acetyl->x() + 10, acetyl->y() + 5);  // still inside the complex: a miss
  EXPECT_DOUBLE_EQ(coa->x() - acetyl->x(), dx);
  EXPECT_DOUBLE_EQ(bond->y() - acetyl->y(), bondDy);
  up(acetyl->x(), acetyl->y());
  advance(500);
  for (const auto& o : {acetyl, coa, bond}) {
    EXPECT_EQ(o->x(), o->ext<mirelune::Keyframes>().xt.at(2)) << o->name;
    EXPECT_EQ(o->y(), o->ext<mirelune::Keyframes>().yt.at(2)) << o->name;
  }
  dragTo(*acetyl, 100, 300);
  ASSERT_EQ(player->getStep(), 15);
  EXPECT_DOUBLE_EQ(coa->x() - acetyl->x(), dx);
  runToArmed();
  for (const auto& o : {acetyl, coa, bond}) {
    EXPECT_EQ(o->y(), o->ext<mirelune::Keyframes>().yt.at(3)) << o->name;
  }
}

// Back from step 6 to 5: the acetyl still carries step 6's drag, which only removes itself;
// forward again, step 6 arms it anew, and one listener is all it ever has.
TEST_F(PyruvateExercise, ADragLeftBehindByGoingBackAnswersOnlyWithTheGuard) {
  startStep1();
  while (player->getStep() < 6) {
    solve();
    runToArmed();
  }
  const auto acetyl = obj(Obj::Acetyl);
  player->prevStep();
  runToArmed(true);
  const eng::Point at{acetyl->x(), acetyl->y()};
  dragTo(*acetyl, 300, 200);
  EXPECT_TRUE(logged("objectMove:step error! 5 6"));
  EXPECT_EQ(acetyl->x(), at.x);
  EXPECT_EQ(player->getStep(), 5);

  // Once more, without touching the acetyl in between.
  solve();
  runToArmed();
  player->prevStep();
  runToArmed(true);
  solve();
  runToArmed();
  ASSERT_EQ(player->getStep(), 6);
  solve();
  EXPECT_EQ(player->getStep(), 7);
  EXPECT_FALSE(acetyl->hasTouchListeners());
  EXPECT_EQ(countLogged("objectMove:step error! 5 6"), 1);
  EXPECT_FALSE(logged("objectMove:step error! 7 6"));  // no second listener of step 6
}

TEST_F(PyruvateExercise, BackFromTheFinishShowsTheEndStepAgainAndMovesNothing) {
  startStep1();
  while (player->getStep() < 16) {
    solve();
    runToArmed();
  }
  const std::vector<Seen> before = scene();
  const std::size_t e0 = events.size();
  player->prevStep();
  EXPECT_EQ(player->getStep(), 15);
  EXPECT_EQ(player->textLabel()->text(), def.captions[14]);
  advance(1000);
  EXPECT_EQ(namesFrom(e0), (std::vector<std::string>{LOCKPREV, UNLOCKPREV}));
  expectSame(before, scene(), 15);
}

TEST(PyruvateInstructions, ShortPlainSentencesInTheLabelsFont) {
  eng::sdl::Fonts fonts(std::string(MIRELUNE_ASSETS_DIR) + "fonts/", [](const std::string&) {});
  eng::sdl::TtfTextMetrics metrics(fonts);
  eng::Engine engine;
  engine.console().setQuiet(true);
  engine.services().metrics = &metrics;
  const auto def = mirelune::pyruvate::exercise::pyruvateInteractDef();
  ASSERT_EQ(def.captions.size(), 15u);
  eng::TextOptions opts;
  opts.font = "Roboto-Bold";
  opts.size = 12;
  opts.width = ExercisePlayer::kTextLabelWidth;
  for (const std::string& c : def.captions) {
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(c.back(), '.') << c;
    EXPECT_EQ(c.find("\u2192"), std::string::npos) << c;
    std::string error;
    EXPECT_EQ(eng::sdl::missingGlyphs("Roboto-Bold", c, MIRELUNE_ASSETS_DIR, &error), "") << c;
    opts.text = c;
    auto label = eng::Text::create(opts);
    EXPECT_LE(label->lines().size(), 3u) << c;
  }
}

TEST(InteractArt, EveryImageTheSectionOpensShipsAndIsListed) {
  const auto& assets = mirelune::interactAssets();
  for (const std::string& path : assets) {
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MIRELUNE_ASSETS_DIR) / path)) << path;
  }
  const std::set<std::string> listed(assets.begin(), assets.end());
  for (const auto& d : mirelune::pyruvate::exercise::pyruvateInteractScene().objects) {
    if (!d.path.empty()) {
      EXPECT_TRUE(listed.count(d.path)) << d.path;
    }
  }
}

TEST(InteractTexts, EveryTextHasItsGlyphs) {
  for (const mirelune::AppText& t : mirelune::interactTexts()) {
    std::string error;
    EXPECT_EQ(eng::sdl::missingGlyphs(t.font, t.text, MIRELUNE_ASSETS_DIR, &error), "") << t.text;
    EXPECT_EQ(error, "") << t.font;
  }
}

}  // namespace
}  // namespace interacttest
