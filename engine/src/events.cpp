#include "engine/events.h"

#include <algorithm>

namespace eng {

ListenerId nextListenerId() {
  static ListenerId next = 1;
  return next++;
}

ListenerId EventDispatcher::add(const std::string& name, EventListener fn, ScopeRef owner) {
  ListenerId id = nextListenerId();
  entries_.push_back({id, name, std::make_shared<EventListener>(std::move(fn)), owner});
  return id;
}

void EventDispatcher::remove(ListenerId id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

bool EventDispatcher::dispatch(Event e) {
  std::vector<ListenerId> ids;
  for (const auto& en : entries_)
    if (en.name == e.name) ids.push_back(en.id);
  bool handled = false;
  for (ListenerId id : ids) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& en) { return en.id == id; });
    if (it == entries_.end()) continue;  // removed during this dispatch
    if (!it->owner.alive()) {
      entries_.erase(it);
      continue;
    }
    auto fn = it->fn;
    if ((*fn)(e)) handled = true;
  }
  return handled;
}

std::size_t EventDispatcher::count(const std::string& name) const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& en) {
    return en.name == name && en.owner.alive();
  }));
}

}  // namespace eng
