#pragma once
#include <functional>
#include <memory>
#include <string>

#include "classes/steps/questions/QuestionModule.h"
#include "engine/screens.h"

namespace mirelune {

class MenuBar;

// What sets one topic's test screen apart from the others.
struct TestSetup {
  int topic = 1;                                         // handed on to the results screen
  std::function<questions::QuestionList()> questionList;  // loaded when the screen is built
};

// A topic's test: its questions one at a time, each weighed by the taps it took; after the
// last one the result goes to the results screen.
class TestScreen : public eng::Screen {
 public:
  explicit TestScreen(TestSetup setup) : setup_(std::move(setup)) {}

  void create(const eng::Params& params) override;
  void enter(const eng::Params& params) override;
  void exit() override;
  void destroy() override;

  int questionIndex() const { return questionIndex_; }
  int questionCount() const { return static_cast<int>(questionList_.size()); }
  questions::Fifths scoreSum() const { return scoreSum_; }
  // Exact result so far, in percent.
  double percentage() const { return percentage_; }
  bool isLocked() const { return isLocked_; }
  bool isEnding() const { return ending_; }
  const questions::QuestionPtr& currentQuestion() const { return currentQuestion_; }
  const std::shared_ptr<eng::Image>& nextArrow() const { return nextArrow_; }
  const std::shared_ptr<MenuBar>& menuBar() const { return menuBar_; }

 private:
  void attachQuestionHandlers(const questions::QuestionPtr& q);
  void setLocked(bool locked);
  bool onNextArrow(const eng::TouchEvent& e);
  void changeOver();
  void endTest();
  void openResults();

  TestSetup setup_;
  questions::QuestionList questionList_;
  int questionIndex_ = 1;
  questions::Fifths scoreSum_ = 0;
  double percentage_ = 0;
  bool isLocked_ = false;
  bool ending_ = false;
  bool left_ = false;
  questions::QuestionPtr currentQuestion_;
  std::shared_ptr<eng::Image> background_;
  std::shared_ptr<eng::Image> nextArrow_;
  std::shared_ptr<MenuBar> menuBar_;
  std::uint64_t endFade_ = 0;
};

}  // namespace mirelune
