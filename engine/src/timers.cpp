#include "engine/timers.h"

#include <algorithm>

namespace eng {

TimerId Timers::after(double delayMs, std::function<void(TimerEvent&)> fn, int iterations, ScopeRef owner) {
  Micros delay = std::max<Micros>(0, msToMicros(delayMs));
  TimerId id = nextId_++;
  entries_.push_back(Entry{id, now_ + delay, delay, iterations, 0, nextSeq_++,
                           std::make_shared<std::function<void(TimerEvent&)>>(std::move(fn)), owner});
  return id;
}

void Timers::cancel(TimerId id) {
  for (auto& e : entries_)
    if (e.id == id) e.cancelled = true;
}

bool Timers::pending(TimerId id) const {
  for (const auto& e : entries_)
    if (e.id == id) return !e.cancelled && e.owner.alive();
  return false;
}

std::size_t Timers::size() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled && e.owner.alive(); }));
}

void Timers::run() {
  // The due list is taken before any callback runs, so a timer armed by a callback waits
  // for a later frame, and each timer fires at most once a frame.
  struct Due {
    Micros due;
    std::uint64_t seq;
    TimerId id;
  };
  std::vector<Due> due;
  for (const auto& e : entries_)
    if (!e.cancelled && e.due <= now_) due.push_back({e.due, e.seq, e.id});
  std::sort(due.begin(), due.end(),
            [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });

  for (const Due& d : due) {
    // Look the entry up again: earlier callbacks may have cancelled it or armed new ones.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == d.id; });
    if (it == entries_.end() || it->cancelled) continue;
    if (!it->owner.alive()) {
      it->cancelled = true;
      continue;
    }
    TimerEvent ev{it->id, ++it->count, now_};
    if (it->remaining > 0 && --it->remaining == 0)
      it->cancelled = true;  // last firing
    else
      it->due += it->period;
    auto fn = it->fn;
    (*fn)(ev);
  }
  std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !e.owner.alive(); });
}

}  // namespace eng
