#include "classes/interface/GlobalFn.h"

#include <algorithm>
#include <filesystem>

#include "classes/interface/Art.h"
#include "engine/engine.h"

namespace mirelune {

namespace {
constexpr std::size_t kMaxAlphaItems = 10;
constexpr std::size_t kMaxPosPairs = 5;
}  // namespace

std::shared_ptr<eng::Image> imageRectInit(const std::string& file, double width, double height) {
  auto image = newImage(file, width, height);
  image->ext<Keyframes>();
  image->ext<TargetInfo>();
  image->setAlpha(0);
  return image;
}

std::shared_ptr<eng::Text> newTextInit(const std::string& text, const std::string& font,
                                       double size, std::optional<double> width) {
  eng::TextOptions opts;
  opts.text = text;
  opts.font = font;
  opts.size = size;
  opts.width = width.value_or(0);
  auto label = eng::Text::create(std::move(opts));
  label->ext<Keyframes>();
  label->setAlpha(0);
  return label;
}

std::shared_ptr<eng::Circle> newCircleInit(double radius) {
  auto circle = eng::Circle::create(radius);
  circle->ext<Keyframes>();
  circle->setAlpha(0);
  return circle;
}

void setPos(const eng::ObjectPtr& object, int key, std::optional<double> x, std::optional<double> y) {
  if (!object) return;
  Keyframes& k = object->ext<Keyframes>();
  if (x) {
    k.xt[key] = *x;
  } else {
    k.xt.erase(key);
  }
  if (y) {
    k.yt[key] = *y;
  } else {
    k.yt.erase(key);
  }
}

double newAlphaItems(double delay, double time, double alpha, const std::vector<Item>& items) {
  eng::Tweens& tweens = eng::Engine::current().tweens();
  const std::size_t n = std::min(items.size(), kMaxAlphaItems);
  for (std::size_t i = 0; i < n; ++i) {
    for (const eng::ObjectPtr& object : items[i].objects()) {
      eng::TweenSpec desc;
      desc.delay = delay;
      desc.time = time;
      desc.alpha = alpha;
      tweens.to(object, std::move(desc));
    }
  }
  return delay + time;
}

double newPosPairs(double delay, double time, const std::vector<PosPair>& pairs) {
  eng::Tweens& tweens = eng::Engine::current().tweens();
  const std::size_t n = std::min(pairs.size(), kMaxPosPairs);
  for (std::size_t i = 0; i < n; ++i) {
    const int key = pairs[i].key;
    for (const eng::ObjectPtr& object : pairs[i].item.objects()) {
      const Keyframes* k = object->findExt<Keyframes>();
      if (!k) continue;
      eng::TweenSpec desc;
      desc.delay = delay;
      desc.time = time;
      if (auto it = k->xt.find(key); it != k->xt.end()) desc.x = it->second;
      if (auto it = k->yt.find(key); it != k->yt.end()) desc.y = it->second;
      if (!desc.x && !desc.y) continue;
      tweens.to(object, std::move(desc));
    }
  }
  return delay + time;
}

bool saveIcon() {
  eng::Engine& engine = eng::Engine::current();
  auto picture = newImageOwnSize(kShareImageArt);
  picture->moveTo(0, 0);
  engine.stage().insert(picture);
  picture->toBack();

  bool wrote = false;
  const bool made = picture->width() > 0 && picture->height() > 0;
  eng::ObjectCapture* capture = engine.services().capture;
  if (made && capture) {
    const auto file = std::filesystem::path(engine.services().documentsDir) / kShareImageFile;
    wrote = capture->capture(*picture, file.string(), 1.0);
  }
  picture->removeSelf();
  return wrote;
}

}  // namespace mirelune
