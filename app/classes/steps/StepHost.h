#pragma once
#include <functional>
#include <memory>
#include <string>

#include "classes/interface/MenuBar.h"
#include "classes/steps/lesson/StepModule.h"
#include "engine/display.h"
#include "engine/scope.h"
#include "engine/screens.h"
#include "engine/tweens.h"

namespace mirelune {

// What the lesson host and the exercise host share: the topic's background, the module
// above it, the caption panel, the menu bar, the three step controls, the reactions to the
// step events of their own module and the finish fade. A host adds only where it differs.
class StepHost : public eng::Screen {
 public:
  // The differences that are plain values.
  struct Style {
    const char* analyticsAction;  // of the finish's "Done" event
    double nextLockedAlpha;       // the next arrow's alpha while locked
    bool exitKeepsTopic;          // the menu's exit hands the topic to the topic screen
    bool logsPrevAndEnd;          // console lines for the back arrow and end button as well
    bool arrowsKeepTouches;       // unlocked arrows handle the touches they get
    bool nextLocksOnRelease;      // the next arrow locks itself on the release that steps on
  };

  void create(const eng::Params& params) final;
  void enter(const eng::Params& params) final;
  void exit() final;
  void destroy() final;

 protected:
  explicit StepHost(Style style) : style_(style) {}

  virtual std::unique_ptr<StepModule> newModule(int topic) = 0;
  // Runs in create between the module and the caption panel, so what it inserts lies
  // between them.
  virtual void createOverModule(const eng::Params& params) { (void)params; }
  // Runs when entered, after the shared listeners: for addReaction and addTouch.
  virtual void listenOwn() {}
  virtual bool onEnd(eng::TouchEvent& e) = 0;
  // Where the finish fade leads.
  virtual const char* finishScreen() const = 0;

  // A reaction to a step event of our own module; dropped on exit like the shared ones.
  void addReaction(const char* eventName, std::function<void()> reaction);
  // A touch listener dropped on exit.
  void addTouch(const eng::ObjectPtr& object, eng::TouchListener listener);
  // Fades at once, over one unit.
  void fade(const eng::ObjectPtr& object, double alpha);
  static void say(const std::string& line);

  int topic() const { return topic_; }
  bool nextLocked() const { return nextLock_; }
  bool finished() const { return finished_; }
  StepModule& module() const { return *module_; }
  const std::shared_ptr<eng::Image>& background() const { return background_; }
  const std::shared_ptr<eng::Image>& endButton() const { return endButton_; }

 private:
  void attachMenuBar();
  void go(const char* screenName, double fadeMs, bool withTopic);
  void listen();

  bool onNext(eng::TouchEvent& e);
  bool onPrev(eng::TouchEvent& e);

  void onUnlockNext();
  void onLockNext();
  void onUnlockPrev();
  void onLockPrev();
  void onShowEnd();
  void onHideEnd();
  void onMoveTextUp();
  void onMoveTextDown();
  void onShowText();
  void onHideText();
  void onLearnFinish();

  void moveY(const eng::ObjectPtr& object, double y);
  void tween(const eng::ObjectPtr& object, eng::TweenSpec desc);

  const Style style_;
  int topic_ = 1;
  bool nextLock_ = false;
  bool prevLock_ = false;
  bool finished_ = false;
  std::unique_ptr<StepModule> module_;
  std::shared_ptr<eng::Image> background_, captionPanel_, nextArrow_, prevArrow_, endButton_;
  std::shared_ptr<MenuBar> menuBar_;
  // From enter to exit: owns the step-event reactions and the touch listeners.
  eng::Scope listening_;
};

}  // namespace mirelune
