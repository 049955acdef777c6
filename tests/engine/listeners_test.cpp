// Object listeners bound to an owner scope: they go when the owner ends, whatever else has
// happened to them or to their object by then.
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"

using namespace eng;

namespace {

class ScopedListenerTest : public EngineTest {
 protected:
  std::vector<std::string> log;
  TouchListener touchRecorder(const std::string& name, bool handled = false) {
    return [this, name, handled](TouchEvent&) {
      log.push_back(name);
      return handled;
    };
  }
  EventListener eventRecorder(const std::string& name) {
    return [this, name](Event&) {
      log.push_back(name);
      return true;
    };
  }
};

// The owners the app uses: a scope object, and another display object's own scope.
enum class Owner { ScopeObject, OtherObject };

class ScopedListenerOwner : public ScopedListenerTest, public ::testing::WithParamInterface<Owner> {
 protected:
  ScopeRef ownerRef() {
    if (GetParam() == Owner::ScopeObject) return scope.ref();
    engine.stage().insert(ownerObject);
    return ownerObject->scope();
  }
  void endOwner() {
    if (GetParam() == Owner::ScopeObject)
      scope.end();
    else
      ownerObject->removeSelf();
  }
  Scope scope;
  std::shared_ptr<Group> ownerObject = Group::create();
};

TEST_P(ScopedListenerOwner, TouchListenersGoWhenTheirOwnerEnds) {
  auto beneath = rectOnStage(0, 0, 50, 50, "beneath");
  beneath->addTouchListener(touchRecorder("beneath"));
  auto shared = rectOnStage(0, 0, 50, 50, "shared");
  auto onlyOwned = rectOnStage(100, 0, 50, 50, "onlyOwned");
  auto held = std::make_shared<int>(0);
  std::weak_ptr<int> heldByListener = held;

  const ScopeRef owner = ownerRef();
  shared->addTouchListener(touchRecorder("owned"), owner);
  shared->addTouchListener(touchRecorder("free"));
  shared->addTouchListener(touchRecorder("ownedHandles", true), owner);
  onlyOwned->addTouchListener([this, held](TouchEvent&) {
    log.push_back("onlyOwned");
    return true;
  }, owner);
  held.reset();

  EXPECT_TRUE(touch(Phase::Began, 0, 0));
  EXPECT_TRUE(touch(Phase::Began, 100, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"owned", "free", "ownedHandles", "onlyOwned"}));
  log.clear();

  endOwner();
  EXPECT_TRUE(shared->hasTouchListeners());
  EXPECT_FALSE(onlyOwned->hasTouchListeners());
  // The touch no longer stops at the owned handler: it goes on to the object beneath.
  EXPECT_FALSE(touch(Phase::Began, 0, 0));
  EXPECT_FALSE(touch(Phase::Began, 100, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"free", "beneath"}));
  // An ended owner takes no new listeners; nothing of a gone one is kept once its object
  // has dispatched or taken a listener again.
  EXPECT_EQ(onlyOwned->addTouchListener(touchRecorder("late"), owner), 0u);
  EXPECT_FALSE(onlyOwned->hasTouchListeners());
  EXPECT_TRUE(heldByListener.expired());
}

TEST_P(ScopedListenerOwner, EventListenersGoWhenTheirOwnerEnds) {
  auto obj = Group::create();
  engine.stage().insert(obj);
  const ScopeRef owner = ownerRef();
  obj->addEventListener("UNLOCKNEXT", eventRecorder("owned"), owner);
  obj->addEventListener("LOCKNEXT", eventRecorder("ownedOnly"), owner);
  obj->addEventListener("UNLOCKNEXT", eventRecorder("free"));
  EXPECT_TRUE(obj->dispatchEvent({"LOCKNEXT"}));
  obj->dispatchEvent({"UNLOCKNEXT"});
  EXPECT_EQ(log, (std::vector<std::string>{"ownedOnly", "owned", "free"}));
  log.clear();

  endOwner();
  EXPECT_FALSE(obj->hasEventListeners("LOCKNEXT"));
  EXPECT_TRUE(obj->hasEventListeners("UNLOCKNEXT"));
  EXPECT_FALSE(obj->dispatchEvent({"LOCKNEXT"}));
  obj->dispatchEvent({"UNLOCKNEXT"});
  EXPECT_EQ(log, (std::vector<std::string>{"free"}));
  EXPECT_EQ(obj->addEventListener("LOCKNEXT", eventRecorder("late"), owner), 0u);
}

INSTANTIATE_TEST_SUITE_P(Owners, ScopedListenerOwner, ::testing::Values(Owner::ScopeObject, Owner::OtherObject));

TEST_F(ScopedListenerTest, RemovedByHandBeforeTheScopeEndsIsNoFault) {
  auto r = rectOnStage(0, 0, 50, 50);
  auto g = Group::create();
  Scope scope;
  const ListenerId touchId = r->addTouchListener(touchRecorder("touch"), scope.ref());
  const ListenerId eventId = g->addEventListener("e", eventRecorder("event"), scope.ref());
  r->addTouchListener(touchRecorder("kept"), scope.ref());
  r->removeTouchListener(touchId);
  g->removeEventListener(eventId);
  r->removeTouchListener(touchId);  // twice is nothing either
  touch(Phase::Began, 0, 0);
  EXPECT_FALSE(g->dispatchEvent({"e"}));
  EXPECT_EQ(log, (std::vector<std::string>{"kept"}));

  // The scope ends after; a renewed scope binds new listeners as before.
  scope.renew();
  r->addTouchListener(touchRecorder("renewed"), scope.ref());
  touch(Phase::Began, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"kept", "renewed"}));
}

TEST_F(ScopedListenerTest, AnObjectRemovedBeforeTheScopeEndsIsNoFault) {
  auto owner = std::make_unique<Scope>();
  auto r = rectOnStage(0, 0, 50, 50);
  auto g = Group::create();
  engine.stage().insert(g);
  std::weak_ptr<RectShape> gone = r;
  r->addTouchListener(touchRecorder("touch"), owner->ref());
  g->addEventListener("e", eventRecorder("event"), owner->ref());

  r->removeSelf();
  r.reset();  // freed: the scope outlives the object it bound a listener on
  EXPECT_TRUE(gone.expired());
  g->removeSelf();  // removed but still held
  EXPECT_FALSE(g->dispatchEvent({"e"}));
  EXPECT_FALSE(touch(Phase::Began, 0, 0));

  owner->end();
  owner.reset();
  EXPECT_FALSE(g->hasEventListeners("e"));
  EXPECT_TRUE(log.empty());
}

// Something a listener's owner holds, freed with the owner.
struct Owned {
  Scope scope;
  std::vector<std::string> seen;
};

// A listener that destroys its own owner mid-dispatch: the owner's later listeners on the
// same object must not run on freed memory, and the running one finishes safely.
TEST_F(ScopedListenerTest, AnOwnerDestroyedDuringATouchDispatchStopsItsLaterListeners) {
  auto owned = std::make_unique<Owned>();
  Owned* raw = owned.get();
  auto group = Group::create();
  engine.stage().insert(group);
  auto child = RectShape::create(50, 50);
  group->insert(child);
  const std::string word = "ends its owner";
  child->addTouchListener([&, raw, word](TouchEvent&) {
    raw->seen.push_back("first");
    owned.reset();
    log.push_back(word);  // its own captures are still there
    return false;
  }, raw->scope.ref());
  child->addTouchListener([raw](TouchEvent&) {
    raw->seen.push_back("second");
    return true;
  }, raw->scope.ref());
  child->addTouchListener(touchRecorder("free"));
  // The group's listener runs after the child's: same owner, so it goes too.
  group->addTouchListener([raw](TouchEvent&) {
    raw->seen.push_back("group");
    return true;
  }, raw->scope.ref());

  EXPECT_FALSE(touch(Phase::Began, 0, 0));
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"ends its owner", "free"}));
  EXPECT_FALSE(group->hasTouchListeners());
  EXPECT_FALSE(touch(Phase::Ended, 0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"ends its owner", "free", "free"}));
}

TEST_F(ScopedListenerTest, AnOwnerDestroyedDuringAnEventDispatchStopsItsLaterListeners) {
  auto owned = std::make_unique<Owned>();
  Owned* raw = owned.get();
  auto obj = Group::create();
  obj->addEventListener("e", [&, raw](Event&) {
    raw->seen.push_back("first");
    owned.reset();
    log.push_back("first");
    return false;
  }, raw->scope.ref());
  obj->addEventListener("e", [raw](Event&) {
    raw->seen.push_back("second");
    return true;
  }, raw->scope.ref());
  obj->addEventListener("e", eventRecorder("free"));
  EXPECT_TRUE(obj->dispatchEvent({"e"}));
  EXPECT_EQ(log, (std::vector<std::string>{"first", "free"}));
}

// The scope ends inside a listener that then dispatches again on the same object: the
// inner dispatch drops the ended entries, the outer one's running listener survives it.
TEST_F(ScopedListenerTest, AScopeEndingInsideANestedDispatchKeepsTheRunningListener) {
  auto r = rectOnStage(0, 0, 50, 50);
  Scope scope;
  const std::string tail = "outer done";
  r->addTouchListener([&, tail](TouchEvent& e) {
    if (e.phase != Phase::Began) return false;
    scope.end();
    TouchEvent inner = e;
    inner.phase = Phase::Moved;
    r->dispatchTouch(inner);
    log.push_back(tail);
    return false;
  }, scope.ref());
  r->addTouchListener(touchRecorder("owned"), scope.ref());
  r->addTouchListener(touchRecorder("free"));
  touch(Phase::Began, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"free", "outer done", "free"}));
}

}  // namespace
