// Playing the stages of an exercise's step rows.
#include "classes/constants/screen.h"
#include "classes/interface/GlobalFn.h"
#include "classes/steps/interact/ExerciseFields.h"
#include "classes/steps/interact/ExercisePlayer.h"
#include "classes/steps/lesson/StepEvents.h"
#include "engine/engine.h"

namespace mirelune::interact {

namespace {

using lesson::Coord;
using lesson::Verb;

std::optional<double> keyframeValue(const eng::ObjectPtr& o, int key, bool isX) {
  const Keyframes* k = o ? o->findExt<Keyframes>() : nullptr;
  if (!k) return std::nullopt;
  const auto& table = isX ? k->xt : k->yt;
  auto it = table.find(key);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void ExercisePlayer::runActions(const std::vector<Action>& actions, double time) {
  for (const Action& a : actions) {
    if (a.step.atStart) {
      runNow(a, time);
    } else {
      runLater(a, time);
    }
  }
}

// A change made as the step starts: immediate sets, which take over running tweens.
void ExercisePlayer::runNow(const Action& a, double time) {
  if (a.kind == Action::Kind::Shared) {
    const lesson::Action& s = a.step;
    switch (s.verb) {
      case Verb::Alpha:
        for (const auto& o : objectsOf(s.objects)) o->setAlpha(s.alpha);
        return;
      case Verb::Keyframe:
        for (const auto& o : objectsOf(s.objects)) {
          if (auto x = keyframeValue(o, s.key, true)) o->setX(*x);
          if (auto y = keyframeValue(o, s.key, false)) o->setY(*y);
        }
        return;
      case Verb::Tween:
        tween(a, 0, 0);
        return;
      default:
        break;
    }
  }
  if (a.kind == Action::Kind::HideMoveShow) {
    runLater(a, time);
    return;
  }
  runInstant(a, time);
}

// A stage: tweens with their delay, or a timer for what is not a tween.
void ExercisePlayer::runLater(const Action& a, double time) {
  const double delay = a.step.from * time;
  const double length = (a.step.to - a.step.from) * time;
  if (a.kind == Action::Kind::HideMoveShow) {
    std::vector<std::pair<Item, int>> pairs;
    for (const auto& [ids, key] : a.pairs) pairs.emplace_back(Item(objectsOf(ids)), key);
    hideMoveShow(delay, time, false, pairs);
    return;
  }
  if (a.kind == Action::Kind::Shared) {
    const lesson::Action& s = a.step;
    switch (s.verb) {
      case Verb::Alpha:
        newAlpha(delay, length, s.alpha, objectsOf(s.objects));
        return;
      case Verb::Keyframe:
        newPos(delay, length, objectsOf(s.objects), s.key);
        return;
      case Verb::Tween:
        tween(a, delay, length);
        return;
      default:
        break;
    }
  }
  later(delay, [this, a, time] { runInstant(a, time); });
}

// What happens in a moment rather than over a tween.
void ExercisePlayer::runInstant(const Action& a, double time) {
  if (a.kind == Action::Kind::SetOffset) {
    for (const auto& o : objectsOf(a.step.objects)) o->ext<DragFields>().offset = a.offset;
    return;
  }
  const lesson::Action& s = a.step;
  switch (s.verb) {
    case Verb::Text:
      for (const auto& o : objectsOf(s.objects)) {
        if (o->kind() == eng::Kind::Text) static_cast<eng::Text&>(*o).setText(s.text);
      }
      break;
    case Verb::Event:
      dispatch(s.text.c_str());
      break;
    case Verb::ToBack:
      for (const auto& o : objectsOf(s.objects)) o->toBack();
      break;
    case Verb::CaptionUp:
      dispatch(step_events::MOVETEXTUP);
      moveLabelTo(2, time);
      break;
    case Verb::CaptionDown:
      dispatch(step_events::MOVETEXTDOWN);
      moveLabelTo(1, time);
      break;
    default:
      break;
  }
}

// One tween per object of x, y, scales, rotation and alpha together; at the step's start
// (length 0, no delay) the values are set at once instead.
void ExercisePlayer::tween(const Action& a, double delay, double length) const {
  const lesson::Action& s = a.step;
  for (const auto& o : objectsOf(s.objects)) {
    auto coord = [&o, this](const std::optional<Coord>& c, bool isX) -> std::optional<double> {
      if (!c) return std::nullopt;
      if (c->key <= 0) return c->value;
      return keyframeValue(c->of == Coord::kSelf ? o : object(c->of), c->key, isX);
    };
    eng::TweenSpec desc;
    desc.delay = delay;
    desc.time = length;
    desc.x = coord(s.x, true);
    desc.y = coord(s.y, false);
    desc.xScale = s.xScale;
    desc.yScale = s.yScale;
    desc.rotation = s.rotation;
    desc.alpha = a.tweenAlpha;
    if (s.atStart) {
      if (desc.x) o->setX(*desc.x);
      if (desc.y) o->setY(*desc.y);
      if (desc.xScale) o->setXScale(*desc.xScale);
      if (desc.yScale) o->setYScale(*desc.yScale);
      if (desc.rotation) o->setRotation(*desc.rotation);
      if (desc.alpha) o->setAlpha(*desc.alpha);
      continue;
    }
    engine_.tweens().to(o, std::move(desc));
  }
}

double ExercisePlayer::hideMoveShow(double delay, double time, bool advance,
                                    const std::vector<std::pair<Item, int>>& pairs) const {
  for (const auto& [item, key] : pairs) {
    newAlpha(delay, time, 0, item);
    newPos(delay + time, time, item, key);
    newAlpha(delay + 2 * time, time, 1, item);
  }
  return advance ? delay + 2 * time : delay;
}

// The instruction moves with the host's caption panel, in y only, over one unit.
void ExercisePlayer::moveLabelTo(int key, double time) {
  const Keyframes* k = textLabel_->findExt<Keyframes>();
  if (!k) return;
  auto it = k->yt.find(key);
  if (it == k->yt.end()) return;
  eng::TweenSpec desc;
  desc.time = time;
  desc.y = it->second;
  desc.owner = scope_.ref();
  engine_.tweens().to(textLabel_, std::move(desc));
}

}  // namespace mirelune::interact
