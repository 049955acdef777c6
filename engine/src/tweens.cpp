#include "engine/tweens.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {

constexpr std::array<unsigned, 6> kProps = {PropX, PropY, PropAlpha, PropXScale, PropYScale, PropRotation};

}  // namespace

TweenId Tweens::to(const ObjectPtr& obj, TweenSpec desc) {
  if (!obj || obj->isRemoved()) return 0;
  Entry e{};
  e.id = nextId_++;
  e.obj = obj;
  e.raw = obj.get();
  e.start = now_ + std::max<Micros>(0, msToMicros(desc.delay));
  e.duration = std::max<Micros>(0, msToMicros(desc.time));
  const std::optional<double>* targets[6] = {&desc.x, &desc.y, &desc.alpha, &desc.xScale, &desc.yScale, &desc.rotation};
  e.props = 0;
  for (std::size_t i = 0; i < kProps.size(); ++i)
    if (*targets[i]) {
      e.props |= kProps[i];
      e.to[i] = **targets[i];
    }
  e.onComplete = std::move(desc.onComplete);
  e.owner = desc.owner;
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

void Tweens::cancel(TweenId id) {
  for (auto& e : entries_)
    if (e.id == id) e.done = true;
}

void Tweens::cancelAll(const DisplayObject* obj) {
  for (auto& e : entries_)
    if (e.raw == obj) e.done = true;
}

bool Tweens::running(TweenId id) const {
  for (const auto& e : entries_)
    if (e.id == id) return !e.done && e.owner.alive() && !e.obj.expired();
  return false;
}

std::size_t Tweens::size() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
    return !e.done && e.owner.alive() && !e.obj.expired();
  }));
}

void Tweens::takeOver(const DisplayObject* obj, unsigned props) {
  for (auto& e : entries_) {
    if (e.done || !e.started || e.raw != obj) continue;
    e.props &= ~props;
    if (e.props == 0) e.done = true;  // nothing left to animate: ends without its callback
  }
}

// Entries are addressed by index throughout: callbacks may append tweens. Tweens created
// during this phase whose delay has run (delay 0) start in this same frame.
void Tweens::run() {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].done) continue;
    auto obj = entries_[i].obj.lock();
    if (!obj || obj->isRemoved() || !entries_[i].owner.alive()) {
      entries_[i].done = true;
      continue;
    }
    if (!entries_[i].started) {
      if (now_ < entries_[i].start) continue;
      unsigned props = entries_[i].props;
      // Later wins: this tween takes its properties from any tween already running.
      for (std::size_t j = 0; j < entries_.size(); ++j) {
        Entry& other = entries_[j];
        if (j == i || other.done || !other.started || other.raw != entries_[i].raw) continue;
        other.props &= ~props;
        if (other.props == 0) other.done = true;
      }
      Entry& e = entries_[i];
      e.started = true;
      for (std::size_t k = 0; k < kProps.size(); ++k)
        if (e.props & kProps[k]) e.from[k] = obj->rawGet(kProps[k]);
    }
    Entry& e = entries_[i];
    double p = e.duration <= 0 ? 1.0 : std::min(1.0, static_cast<double>(now_ - e.start) / static_cast<double>(e.duration));
    for (std::size_t k = 0; k < kProps.size(); ++k) {
      if (!(e.props & kProps[k])) continue;
      obj->rawSet(kProps[k], p >= 1.0 ? e.to[k] : e.from[k] + (e.to[k] - e.from[k]) * p);
    }
    if (p >= 1.0) {
      e.done = true;
      auto done = std::move(e.onComplete);
      if (done) done();
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.done; });
}

}  // namespace eng
