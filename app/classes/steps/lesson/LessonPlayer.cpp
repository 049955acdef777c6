#include "classes/steps/lesson/LessonPlayer.h"

#include <cmath>
#include <cstdio>

#include "classes/constants/screen.h"
#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"

namespace mirelune::lesson {

namespace {

constexpr double kCaptionUpOffset = 36;  // caption y when up: top + 36

std::string msText(double ms) {
  char buf[32];
  if (ms == std::floor(ms)) {
    std::snprintf(buf, sizeof buf, "%.0f", ms);
  } else {
    std::snprintf(buf, sizeof buf, "%g", ms);
  }
  return buf;
}

}  // namespace

LessonPlayer::LessonPlayer(LessonDef def) : engine_(eng::Engine::current()), def_(std::move(def)) {
  build();
  engine_.timers().after(
      kFirstStepDelay, [this] { playStep(1, kStepTime); }, scope_.ref());
}

LessonPlayer::~LessonPlayer() { scope_.end(); }

void LessonPlayer::build() {
  group_ = eng::Group::create();
  group_->name = "lesson";
  pageNumber_ = stages_.build(group_, def_.scene, def_.config.labelSize);

  // The caption: its home is worked out once, from caption 1.
  const LessonConfig& c = def_.config;
  stages::CaptionStyle style;
  style.fontSize = c.captionFontSize;
  style.embossed = true;
  style.homeOffset = c.captionHomeOffset;
  style.homeInFields = c.homeInFields;
  style.homeKeyframe = !c.homeInFields;
  style.upY = screen.top + kCaptionUpOffset;
  style.downBy = c.captionDownExtra;
  stages_.setCaption(stages::makeCaptionLabel(style, caption(1)));
  textLabel_ = stages_.caption().label;
}

std::string LessonPlayer::caption(int step) const {
  return stages::captionOf(def_.captions, step);
}

void LessonPlayer::nextStep() {
  ++currentStep_;
  playStep(currentStep_, kStepTime);
}

void LessonPlayer::prevStep() {
  if (currentStep_ <= 1) return;
  --currentStep_;
  revertStep(currentStep_, kStepTime);
}

void LessonPlayer::playStep(int step, double time) {
  engine_.console().write(std::to_string(step));
  lockButtons();
  textLabel_->setText(caption(step));
  if (pageNumber_) pageNumber_->setText(std::to_string(currentStep_));
  double running = def_.config.playStart;
  if (auto it = def_.steps.forward.find(step); it != def_.steps.forward.end()) {
    runRow(it->second, time);
    running = it->second.unlock;
  }
  armUnlock(running, time);
}

void LessonPlayer::revertStep(int step, double time) {
  engine_.console().write("PREV " + std::to_string(step));
  textLabel_->setText(caption(step));
  if (pageNumber_) pageNumber_->setText(std::to_string(currentStep_));
  lockButtons();
  double running = def_.config.revertStart;
  if (auto it = def_.steps.backward.find(step); it != def_.steps.backward.end()) {
    runRow(it->second, time);
    running = it->second.unlock;
  }
  if (def_.config.logBackwardDelay) engine_.console().write(msText(running * time));
  armUnlock(running, time);
}

void LessonPlayer::lockButtons() {
  engine_.console().write("lock buttons");
  stages_.dispatch(step_events::LOCKNEXT);
  stages_.dispatch(step_events::LOCKPREV);
}

void LessonPlayer::unlockButtons() {
  engine_.console().write("unlock buttons");
  stages_.dispatch(step_events::UNLOCKNEXT);
  if (currentStep_ > 1) stages_.dispatch(step_events::UNLOCKPREV);
}

void LessonPlayer::armUnlock(double units, double time) {
  stages_.later(units * time, [this] { unlockButtons(); });
}

void LessonPlayer::runRow(const StepRow& row, double time) {
  for (const Action& a : row.actions) stages_.run(a, time);
}

}  // namespace mirelune::lesson
