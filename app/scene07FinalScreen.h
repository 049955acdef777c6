#pragma once
#include <memory>
#include <string>

#include "engine/scope.h"
#include "engine/screens.h"

namespace mirelune {

// Closes a test: its title, the result rounded down with " %", the share e-mail and the
// way back to the topic screen.
class FinalScreen : public eng::Screen {
 public:
  void create(const eng::Params& params) override;
  void willEnter(const eng::Params& params) override;
  void enter(const eng::Params& params) override;
  void exit() override;

  bool isBusy() const { return isBusy_; }
  const std::string& shareSentence() const { return shareSentence_; }
  const std::shared_ptr<eng::Text>& title() const { return title_; }
  const std::shared_ptr<eng::Text>& percentText() const { return percentText_; }
  const std::shared_ptr<eng::Image>& emailButton() const { return email_; }
  const std::shared_ptr<eng::Image>& doneButton() const { return done_; }

 private:
  bool onButton(const std::shared_ptr<eng::Image>& button, eng::TouchEvent& e);
  void sendMail() const;

  std::shared_ptr<eng::Text> title_;
  std::shared_ptr<eng::Text> percentText_;
  std::shared_ptr<eng::Text> shareLabel_;
  std::shared_ptr<eng::Image> email_, done_;
  // From enter to exit: owns the buttons' listeners.
  eng::Scope entered_;
  bool isBusy_ = true;
  bool iconWritten_ = false;
  std::string shareSentence_;
  std::string shownPercent_;
};

std::unique_ptr<eng::Screen> newScene07FinalScreen();

}  // namespace mirelune
