#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/scope.h"

namespace eng {

// The global dispatcher for named events (step events, key and lifecycle events).
// Synchronous: every listener for the name has run when dispatch returns. Listeners may
// add or remove listeners (themselves included) during dispatch; one removed during a
// dispatch does not run later in it, one added does not run in it.
class EventDispatcher {
 public:
  ListenerId add(const std::string& name, EventListener fn, ScopeRef owner = {});
  void remove(ListenerId id);
  // Returns true when a listener returned true.
  bool dispatch(Event e);
  std::size_t count(const std::string& name) const;

 private:
  struct Entry {
    ListenerId id;
    std::string name;
    std::shared_ptr<EventListener> fn;  // shared: survives its own removal mid-dispatch
    ScopeRef owner;
  };
  std::vector<Entry> entries_;
};

// Global ids for all listeners (touch, object events, global events, frame listeners).
ListenerId nextListenerId();

}  // namespace eng
