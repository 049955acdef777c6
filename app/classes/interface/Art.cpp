#include "classes/interface/Art.h"

#include <algorithm>

#include "classes/AssetList.h"
#include "engine/engine.h"

namespace mirelune {

std::shared_ptr<eng::Image> newImage(const std::string& path, double w, double h,
                                     const std::string& name) {
  noteAssetOpened(path);
  auto image = eng::Image::create(path, w, h);
  image->name = name;
  return image;
}

std::shared_ptr<eng::Image> newImageOwnSize(const std::string& path, const std::string& name) {
  noteAssetOpened(path);
  auto image = eng::Image::createOwnSize(path);
  image->name = name;
  return image;
}

std::shared_ptr<eng::PushButton> newButton(eng::ButtonOptions opts, const std::string& name) {
  noteAssetOpened(opts.normal);
  noteAssetOpened(opts.pressed);
  auto button = eng::PushButton::create(std::move(opts));
  button->name = name;
  return button;
}

std::shared_ptr<eng::SpriteFrame> newSpriteFrame(std::shared_ptr<const eng::SpriteSheet> sheet,
                                                 const std::string& frame, double w, double h,
                                                 const std::string& name) {
  noteAssetOpened(sheet->path);
  auto sprite = eng::SpriteFrame::create(std::move(sheet), frame, w, h);
  sprite->name = name;
  return sprite;
}

}  // namespace mirelune
