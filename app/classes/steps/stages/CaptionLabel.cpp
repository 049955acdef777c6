#include "classes/steps/stages/CaptionLabel.h"

#include "classes/constants/screen.h"
#include "classes/interface/GlobalFn.h"

namespace mirelune::stages {

std::string captionOf(const std::vector<std::string>& captions, int step) {
  if (step < 1 || static_cast<std::size_t>(step) > captions.size()) return "";
  return captions[static_cast<std::size_t>(step - 1)];
}

CaptionLabel makeCaptionLabel(const CaptionStyle& style, const std::string& first) {
  eng::TextOptions opts;
  opts.font = kCaptionFont;
  opts.size = style.fontSize;
  opts.width = kCaptionWidth;
  opts.embossed = style.embossed;
  opts.align = eng::TextAlign::Center;
  CaptionLabel c;
  c.label = eng::Text::create(opts);
  c.label->name = "textLabel";
  c.label->ext<Keyframes>();
  c.label->setText(first);
  // Every later caption is centred on the same point, however long it is.
  c.home = {screen.centerX, screen.bottom - c.label->height() / 2 - style.homeOffset};
  if (style.homeKeyframe) setPos(c.label, 1, c.home.x, c.home.y);
  if (style.upKeyframeY) setPos(c.label, 2, c.home.x, *style.upKeyframeY);
  if (style.homeInFields) c.label->ext<CaptionHome>() = {c.home.x, c.home.y};
  c.label->moveTo(c.home.x, c.home.y);
  c.upY = style.upY;
  if (style.downBy) c.downY = c.home.y + *style.downBy;
  return c;
}

}  // namespace mirelune::stages
