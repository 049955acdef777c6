#pragma once
#include <memory>

#include "engine/display.h"

namespace mirelune {

// The instruction overlay, laid on the stage above every screen: a picture that swallows
// every touch and a back button that removes the overlay. Owners call create and drop the
// result; each window closes only by its own back button.
class InfoWindow : public eng::Group {
 public:
  static std::shared_ptr<InfoWindow> create();

 protected:
  InfoWindow() = default;

 private:
  void build();
  bool onBackButton(eng::TouchEvent& e);
  void close();

  std::shared_ptr<eng::RectShape> catcher_;
  std::shared_ptr<eng::Image> picture_;
  std::shared_ptr<eng::Image> backButton_;
};

}  // namespace mirelune
