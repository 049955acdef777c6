#pragma once
// A lesson played on its own on the virtual clock: stepping it, waiting for each step to
// play out, and what the learner sees of it. Every wait is bounded, so a step that never
// unlocks fails at once.
#include <memory>
#include <string>
#include <vector>

#include "classes/constants/screen.h"
#include "classes/steps/lesson/LessonPlayer.h"
#include "learn_fixture.h"
#include "topic_seen.h"

namespace topictest {

class LessonWalk : public learntest::LessonEngineTest {
 protected:
  void SetUp() override {
    LessonEngineTest::SetUp();
    mirelune::screen = mirelune::ScreenRecord{};
  }
  void TearDown() override {
    lesson.reset();
    LessonEngineTest::TearDown();
  }

  void build(mirelune::lesson::LessonDef def) {
    lesson = std::make_unique<mirelune::lesson::LessonPlayer>(std::move(def));
  }

  // Runs until the step's unlock has come and every tween has ended; false (with a failure)
  // when that does not happen within 20 s.
  bool settle() {
    const std::size_t mark = lastLock();
    for (int i = 0; i < 400; ++i) {
      if (count(mirelune::step_events::UNLOCKNEXT, mark) > 0 && engine->tweens().size() == 0) return true;
      advance(50);
    }
    ADD_FAILURE() << "step " << lesson->getStep() << " never settled";
    return false;
  }
  // The index of the last LOCKNEXT, which starts every step.
  std::size_t lastLock() const {
    for (std::size_t i = events.size(); i > 0; --i)
      if (events[i - 1].name == mirelune::step_events::LOCKNEXT) return i - 1;
    return 0;
  }
  // How long the step just started keeps the arrows locked, in ms (whole milliseconds);
  // -1 when it does not unlock within 20 s.
  double lockedFor() {
    const std::size_t mark = lastLock();
    const double start = events.at(mark).t;
    for (int i = 0; i < 20000 && count(mirelune::step_events::UNLOCKNEXT, mark) == 0; ++i) advance(1, 1);
    const double at = timeOf(mirelune::step_events::UNLOCKNEXT, mark);
    return at < 0 ? -1 : at - start;
  }
  // From the build: step 1 played, then forward to `step`, each step settled.
  bool playTo(int step) {
    runToExactly(mirelune::lesson::LessonPlayer::kFirstStepDelay);
    if (!settle()) return false;
    while (lesson->getStep() < step) {
      lesson->nextStep();
      if (!settle()) return false;
    }
    return true;
  }

  // The lesson's objects and its caption.
  std::vector<Seen> scene() const {
    std::vector<Seen> out;
    collectSeen(*lesson->group(), out);
    const auto& label = lesson->textLabel();
    out.push_back({"textLabel", label->alpha(), label->x(), label->y(), 1, 1, 0, label->text()});
    return out;
  }
  eng::ObjectPtr named(const std::string& name) const { return findNamed(*lesson->group(), name); }

  std::unique_ptr<mirelune::lesson::LessonPlayer> lesson;
};

}  // namespace topictest
