#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

class EventsTest : public EngineTest {
 protected:
  std::vector<std::string> log;
  EventListener recorder(const std::string& name, bool handled = false) {
    return [this, name, handled](Event& e) {
      log.push_back(name + ":" + e.name);
      return handled;
    };
  }
};

TEST_F(EventsTest, EveryListenerOfTheNameRunsInOrderAdded) {
  auto& ev = engine.events();
  ev.add("LOCKNEXT", recorder("a"));
  ev.add("UNLOCKNEXT", recorder("other"));
  ev.add("LOCKNEXT", recorder("b", true));
  ev.add("LOCKNEXT", recorder("c"));
  EXPECT_TRUE(ev.dispatch({"LOCKNEXT"}));  // true stops nothing: dispatch is to all
  EXPECT_EQ(log, (std::vector<std::string>{"a:LOCKNEXT", "b:LOCKNEXT", "c:LOCKNEXT"}));
  EXPECT_FALSE(ev.dispatch({"NOBODY"}));
  EXPECT_EQ(ev.count("LOCKNEXT"), 3u);
}

TEST_F(EventsTest, RemovedDuringDispatchDoNotRunAddedWait) {
  auto& ev = engine.events();
  ListenerId self = 0, later = 0;
  self = ev.add("step", [&](Event&) {
    log.push_back("self");
    ev.remove(self);
    ev.remove(later);
    ev.add("step", recorder("added"));
    return false;
  });
  later = ev.add("step", recorder("later"));
  ev.add("step", recorder("last"));
  ev.dispatch({"step"});
  EXPECT_EQ(log, (std::vector<std::string>{"self", "last:step"}));
  log.clear();
  ev.dispatch({"step"});
  EXPECT_EQ(log, (std::vector<std::string>{"last:step", "added:step"}));
}

TEST_F(EventsTest, ListenersOfAnEndedScopeAreSkipped) {
  auto& ev = engine.events();
  Scope owner;
  ev.add("step", recorder("owned"), owner.ref());
  ev.add("step", recorder("free"));
  owner.end();
  EXPECT_EQ(ev.count("step"), 1u);
  ev.dispatch({"step"});
  EXPECT_EQ(log, (std::vector<std::string>{"free:step"}));
}

TEST_F(EventsTest, NestedDispatchIsSynchronous) {
  auto& ev = engine.events();
  ev.add("outer", [&](Event&) {
    ev.dispatch({"inner"});
    log.push_back("outer done");
    return false;
  });
  ev.add("inner", recorder("x"));
  ev.dispatch({"outer"});
  EXPECT_EQ(log, (std::vector<std::string>{"x:inner", "outer done"}));
}

TEST_F(EventsTest, ObjectEventsGoToTheObjectsOwnListenersWithItAsTarget) {
  auto view = Group::create();
  auto other = Group::create();
  ObjectPtr seenTarget;
  view->addEventListener("UNLOCKNEXT", [&](Event& e) {
    seenTarget = e.target;
    log.push_back("view");
    return false;
  });
  ListenerId gone = view->addEventListener("UNLOCKNEXT", recorder("removed"));
  other->addEventListener("UNLOCKNEXT", recorder("other"));
  view->addEventListener("LOCKNEXT", recorder("lock", true));
  view->removeEventListener(gone);
  EXPECT_FALSE(view->dispatchEvent({"UNLOCKNEXT"}));
  EXPECT_EQ(seenTarget, view);
  EXPECT_EQ(log, (std::vector<std::string>{"view"}));
  EXPECT_TRUE(view->dispatchEvent({"LOCKNEXT"}));
  EXPECT_TRUE(engine.events().count("UNLOCKNEXT") == 0);  // never on the global dispatcher
}

TEST_F(EventsTest, ObjectListenerRemovingItselfAndOthersMidDispatch) {
  auto obj = Group::create();
  ListenerId first = 0, second = 0;
  first = obj->addEventListener("e", [&](Event&) {
    log.push_back("first");
    obj->removeEventListener(first);
    obj->removeEventListener(second);
    return false;
  });
  second = obj->addEventListener("e", recorder("second"));
  obj->dispatchEvent({"e"});
  obj->dispatchEvent({"e"});
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(EventsTest, EventFieldsReachTheListener) {
  engine.events().add("system", [&](Event& e) {
    log.push_back(e.fields.string("type").value_or("?"));
    return true;
  });
  EXPECT_TRUE(engine.sendLifecycle(Lifecycle::Suspend));
  engine.sendLifecycle(Lifecycle::Start);
  engine.sendLifecycle(Lifecycle::Resume);
  engine.sendLifecycle(Lifecycle::Exit);
  EXPECT_EQ(log, (std::vector<std::string>{"applicationSuspend", "applicationStart", "applicationResume",
                                           "applicationExit"}));
}

TEST_F(EventsTest, KeyEventsCarryNameAndPhaseAndReportHandling) {
  EXPECT_FALSE(engine.sendKey("back", true));  // nobody listens
  engine.events().add("key", [&](Event& e) {
    log.push_back(*e.fields.string("keyName") + " " + *e.fields.string("phase"));
    return *e.fields.string("phase") == "up";
  });
  EXPECT_FALSE(engine.sendKey("back", true));
  EXPECT_TRUE(engine.sendKey("back", false));
  EXPECT_EQ(log, (std::vector<std::string>{"back down", "back up"}));
}
