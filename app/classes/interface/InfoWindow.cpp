#include "classes/interface/InfoWindow.h"

#include "classes/AppServices.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "engine/engine.h"

namespace mirelune {

std::shared_ptr<InfoWindow> InfoWindow::create() {
  std::shared_ptr<InfoWindow> window(new InfoWindow());
  window->name = "InfoWindow";
  eng::Engine::current().stage().insert(window);
  window->build();
  return window;
}

void InfoWindow::build() {
  // The picture is wider than the content area but not than every window: a catcher over the
  // whole visible screen keeps the screen beneath from taking touches in the margins. It is
  // all but transparent (0.01 still takes touches) so the window stays the two-part picture.
  const eng::Viewport& view = eng::Engine::current().viewport();
  catcher_ = eng::RectShape::create(view.right - view.left, view.bottom - view.top);
  catcher_->name = "touchCatcher";
  catcher_->moveTo((view.left + view.right) * 0.5, (view.top + view.bottom) * 0.5);
  catcher_->fill = eng::Color{0, 0, 0.2, 1};
  catcher_->setAlpha(0.01);
  insert(catcher_);

  picture_ = newImage("img2/GUI/interfaceInstruction.png", 570, 358, "instructionPicture");
  picture_->moveTo(screen.centerX, screen.centerY);
  insert(picture_);

  backButton_ = newImage("img2/GUI/interfaceBackButton.png", 46, 60, "backButton");
  backButton_->moveTo(screen.centerX + 190, screen.centerY + 90);
  insert(backButton_);

  // Bound to the window: closing it takes them away.
  auto swallow = [](eng::TouchEvent&) { return true; };
  catcher_->addTouchListener(swallow, scope());
  picture_->addTouchListener(swallow, scope());
  std::weak_ptr<InfoWindow> self = std::static_pointer_cast<InfoWindow>(shared_from_this());
  backButton_->addTouchListener(
      [self](eng::TouchEvent& e) {
        auto window = self.lock();
        return window ? window->onBackButton(e) : false;
      },
      scope());
}

bool InfoWindow::onBackButton(eng::TouchEvent& e) {
  if (e.phase == eng::Phase::Began) {
    G_PlayClick();
    return false;  // the picture beneath swallows it
  }
  if (e.phase != eng::Phase::Ended) return false;
  eng::Engine::current().console().write("back button");
  close();
  return true;
}

void InfoWindow::close() { removeSelf(); }

}  // namespace mirelune
