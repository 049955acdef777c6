#include "classes/steps/questions/QuestionArt.h"

#include "classes/AssetList.h"
#include "classes/steps/questions/ScreenAt.h"

namespace mirelune::questions {

char slotLetter(int slot) { return static_cast<char>('A' + slot); }

std::string letterImage(int slot) { return std::string("img2/Testing/interface") + slotLetter(slot) + ".png"; }

std::string letterTappedImage(int slot) {
  return std::string("img2/Testing/interface") + slotLetter(slot) + "Tapp.png";
}

std::shared_ptr<eng::TwoFrameImage> newTwoFrame(const std::string& frame1, const std::string& frame2,
                                                double w, double h, const std::string& name) {
  noteAssetOpened(frame1);
  noteAssetOpened(frame2);
  auto image = eng::TwoFrameImage::create(frame1, frame2, w, h);
  image->name = name;
  return image;
}

void setTextColor(eng::Text& text, eng::Color c) {
  text.setColor(c);
  text.fill = c;
}

eng::TweenSpec alphaTween(double delay, double time, double alpha) {
  eng::TweenSpec desc;
  desc.delay = delay;
  desc.time = time;
  desc.alpha = alpha;
  return desc;
}

std::shared_ptr<eng::Text> newQuestionText(const std::string& text, const std::string& font, double size,
                                           double width, double height) {
  eng::TextOptions o;
  o.text = text;
  o.font = font;
  o.size = size;
  o.width = width;
  o.height = height;
  o.color = kQuestionFill;
  auto t = eng::Text::create(o);
  t->setAnchor(0, 0.5);
  t->name = "questionText";
  return t;
}

std::shared_ptr<eng::Text> newTopQuestionText(const std::string& text, const std::string& font, double width) {
  auto t = newQuestionText(text, font, 15, width);
  const eng::Point at = fromLeft(60, -110).resolve();
  t->moveTo(at.x, at.y);
  return t;
}

}  // namespace mirelune::questions
