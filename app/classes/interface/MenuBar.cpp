#include "classes/interface/MenuBar.h"

#include "classes/AppServices.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "engine/engine.h"

namespace mirelune {

namespace {

constexpr double kFlagFadeMs = 200;
constexpr const char* kEvents[3] = {MENUBARBACK, MENUBARINFO, MENUBAREXIT};
constexpr const char* kHighlightFiles[3] = {"img2/GUI/menu2.png", "img2/GUI/menu3.png",
                                            "img2/GUI/menu4.png"};
constexpr const char* kHighlightNames[3] = {"restartHighlight", "infoHighlight", "exitHighlight"};
constexpr const char* kHitAreaNames[3] = {"restartHitArea", "infoHitArea", "exitHitArea"};
// Below the main button's centre, one per entry, top to bottom.
constexpr double kHitAreaOffsets[3] = {33, 64, 95};

std::shared_ptr<const eng::SpriteSheet> menuSheet() {
  static const auto sheet = std::make_shared<const eng::SpriteSheet>(
      eng::SpriteSheet{"img2/GUI/menu1.png", {{"menuEmpty", eng::Rect{0, 0, 30, 90}}}});
  return sheet;
}

}  // namespace

std::shared_ptr<MenuBar> MenuBar::create() {
  std::shared_ptr<MenuBar> menu(new MenuBar());
  menu->name = "MenuBar";
  menu->build();
  return menu;
}

void MenuBar::build() {
  const double cx = screen.left + 28;
  const double buttonY = screen.top + 24;
  const double panelY = screen.top + 84;

  flag_ = newSpriteFrame(menuSheet(), "menuEmpty", 30, 90, "openFlag");
  flag_->moveTo(cx, panelY);
  flag_->setAlpha(0);
  flag_->setVisible(false);
  insert(flag_);

  panel_ = newImage("img2/GUI/menu1.png", 34, 101, "panel");
  panel_->moveTo(cx, panelY);
  panel_->setVisible(false);
  insert(panel_);

  for (int i = 0; i < 3; ++i) {
    auto& h = highlights_[static_cast<std::size_t>(i)];
    h = newImage(kHighlightFiles[i], 34, 101, kHighlightNames[i]);
    h->moveTo(cx, panelY);
    h->setVisible(false);
    insert(h);
  }

  mainButton_ = newImage("img2/GUI/interfaceMainMenuButton.png", 40, 38, "mainButton");
  mainButton_->moveTo(cx, buttonY);
  insert(mainButton_);

  for (int i = 0; i < 3; ++i) {
    auto& area = hitAreas_[static_cast<std::size_t>(i)];
    area = eng::RectShape::create(34, 30);
    area->name = kHitAreaNames[i];
    area->moveTo(cx, buttonY + kHitAreaOffsets[i]);
    // Nearly transparent still takes touches; hidden takes none.
    area->setAlpha(0.01);
    area->setVisible(false);
    insert(area);
  }

  std::weak_ptr<MenuBar> self = std::static_pointer_cast<MenuBar>(shared_from_this());
  mainButton_->addTouchListener(
      [self](eng::TouchEvent& e) {
        auto menu = self.lock();
        return menu ? menu->onMainButton(e) : false;
      },
      scope());
  for (int i = 0; i < 3; ++i) {
    const Entry entry = static_cast<Entry>(i);
    hitAreas_[static_cast<std::size_t>(i)]->addTouchListener(
        [self, entry](eng::TouchEvent& e) {
          auto menu = self.lock();
          return menu ? menu->onEntry(entry, e) : false;
        },
        scope());
  }
}

void MenuBar::destroy() { removeSelf(); }

bool MenuBar::isOpen() const { return flag_ && flag_->isVisible(); }

// Acts on press and lets the touch go on to whatever lies beneath.
bool MenuBar::onMainButton(eng::TouchEvent& e) {
  if (e.phase != eng::Phase::Began) return false;
  G_PlayClick();
  if (flag_->isVisible()) {
    closeAtOnce();
  } else {
    open();
  }
  return false;
}

bool MenuBar::onEntry(Entry entry, eng::TouchEvent& e) {
  const auto index = static_cast<std::size_t>(entry);
  if (e.phase == eng::Phase::Began) {
    G_PlayClick();
    highlights_[index]->setVisible(true);
    for (std::size_t below = index + 1; below < 3; ++below) highlights_[below]->setVisible(false);
    return false;
  }
  if (e.phase != eng::Phase::Ended) return false;

  for (auto& h : highlights_) h->setVisible(false);
  for (auto& area : hitAreas_) area->setVisible(false);
  // Restart and exit leave the panel up while the owner changes screen.
  if (entry == Info) panel_->setVisible(false);
  fadeFlagOut();

  eng::Event event;
  event.name = kEvents[index];
  dispatchEvent(std::move(event));
  return true;
}

void MenuBar::open() {
  ++generation_;
  eng::Tweens& tweens = eng::Engine::current().tweens();
  tweens.cancel(flagFade_);
  flag_->setVisible(true);
  panel_->setVisible(true);
  for (auto& area : hitAreas_) area->setVisible(true);
  eng::TweenSpec desc;
  desc.time = kFlagFadeMs;
  desc.alpha = 1;
  flagFade_ = tweens.to(flag_, std::move(desc));
}

void MenuBar::closeAtOnce() {
  flag_->setVisible(false);
  panel_->setVisible(false);
  for (auto& area : hitAreas_) area->setVisible(false);
  for (auto& h : highlights_) h->setVisible(false);
  fadeFlagOut();
}

void MenuBar::fadeFlagOut() {
  const unsigned generation = ++generation_;
  std::weak_ptr<MenuBar> self = std::static_pointer_cast<MenuBar>(shared_from_this());
  eng::TweenSpec desc;
  desc.time = kFlagFadeMs;
  desc.alpha = 0;
  desc.onComplete = [self, generation] {
    auto menu = self.lock();
    if (menu && menu->generation_ == generation) menu->flag_->setVisible(false);
  };
  eng::Tweens& tweens = eng::Engine::current().tweens();
  tweens.cancel(flagFade_);
  flagFade_ = tweens.to(flag_, std::move(desc));
}

}  // namespace mirelune
