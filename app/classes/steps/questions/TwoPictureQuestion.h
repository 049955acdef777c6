#pragma once
#include <array>
#include <memory>
#include <string>

#include "classes/steps/questions/QuestionModule.h"

namespace mirelune::questions {

struct TwoPictureSpec {
  std::string name;      // the module's name
  std::string question;  // the number, ". " and the question
  std::string rightPicture = "2";
};

// Two captioned pictures side by side, named "1" and "2". The wrong one fades with its
// caption and costs the whole point; the right one gets a tick above it.
class TwoPictureQuestion : public QuestionModule {
 public:
  static std::shared_ptr<TwoPictureQuestion> create(TwoPictureSpec desc);
  // The two pictures and the tick; the two captions.
  static std::vector<std::string> assets();
  static std::vector<std::string> captions();

  // The view's touch operation, registered on both pictures.
  void touch(const eng::TouchEvent& e);

  const std::shared_ptr<eng::Image>& picture(int index) const { return pictures_.at(index); }
  const std::shared_ptr<eng::Text>& caption(int index) const { return captions_.at(index); }

 protected:
  explicit TwoPictureQuestion(TwoPictureSpec desc) : spec_(std::move(desc)) {}

 private:
  void build();

  TwoPictureSpec spec_;
  std::array<std::shared_ptr<eng::Image>, 2> pictures_;
  std::array<std::shared_ptr<eng::Text>, 2> captions_;
};

}  // namespace mirelune::questions
