#include "LearnScreenParts.h"

#include "AppSwitches.h"
#include "classes/constants/screen.h"
#include "classes/interface/Art.h"
#include "config.h"

namespace mirelune::learn_parts {

namespace {
constexpr double kBoxWidth = 320;
constexpr double kBoxHeight = 200;
}  // namespace

std::vector<BoxedText> promptTexts() {
  return {
      {"firstExplanation",
       "Studies show that new neural pathways need a 10 minute break before being reinforced.",
       14, kBlack, 190, 160},
      {"secondExplanation",
       "When spaced learning is enabled the program will force you to take a break between "
       "stages.",
       14, kBlack, 190, 220},
      {"encouragement", "Your neurons will thank you!", 16, kRed, 190, 275},
      {"webHint",
       std::string("Visit ") + config::kMakerWebAddress +
           " to learn more about the science behind spaced learning.",
       14, kBlack, 190, 310},
  };
}

std::vector<BoxedText> pauseTexts() {
  return {
      {"firstLine", "Go ahead. Rest your neurons.", 14, kBlack, 190, 160},
      {"unlockNotice", "The program will unlock in 10 minutes.", 16, kRed, 190, 200},
      {"advice",
       "To get the most out of your break you should put down your mobile device, not review "
       "any other work, and move around a bit.",
       14, kBlack, 190, 240},
      {"warning", "Don\u2019t wait longer than 20 minutes, or else you will have to start over!", 14,
       kBlue, 190, 310},
  };
}

double buttonRow() { return screen.bottom - (G_isIPad ? 37 : 28); }

void addBackground(eng::Group& view) {
  auto background = newImage("img2/GUI/scene03MenuScreen.png", 570, 360, "background");
  background->moveTo(screen.centerX, screen.centerY);
  view.insert(background);
}

void addClockPicture(eng::Group& view) {
  auto clock = newImage("img2/GUI/timerBlank.png", 120, 160, "clockPicture");
  clock->moveTo(410, 150);
  view.insert(clock);
}

void addLogo(eng::Group& view, double row) {
  auto logo = newImage("img2/GUI/BrightcellLogoWhite.png", 58, 47.25, "logo");
  logo->moveTo(screen.centerX - 180, row);
  view.insert(logo);
}

void addTitle(eng::Group& view) {
  auto title = label(kTitle, kRobotoBold, kTitleSize, kWhite, "title");
  title->moveTo(screen.centerX, screen.centerY - 140);
  view.insert(title);
}

std::shared_ptr<eng::Text> label(const std::string& text, const std::string& font, double size,
                                 eng::Color color, const std::string& name) {
  eng::TextOptions opts;
  opts.text = text;
  opts.font = font;
  opts.size = size;
  opts.color = color;
  opts.align = eng::TextAlign::Center;
  auto t = eng::Text::create(std::move(opts));
  t->name = name;
  return t;
}

std::shared_ptr<eng::Text> boxed(const BoxedText& b) {
  eng::TextOptions opts;
  opts.text = b.text;
  opts.font = kRobotoBold;
  opts.size = b.size;
  opts.width = kBoxWidth;
  opts.height = kBoxHeight;
  opts.color = b.color;
  auto t = eng::Text::create(std::move(opts));
  t->name = b.name;
  t->moveTo(b.x, b.y);
  return t;
}

}  // namespace mirelune::learn_parts
