#pragma once
#include <memory>
#include <string>

#include "engine/display.h"

namespace mirelune {

// Opening art through these notes every path against the asset list.
std::shared_ptr<eng::Image> newImage(const std::string& path, double w, double h,
                                     const std::string& name = "");
std::shared_ptr<eng::Image> newImageOwnSize(const std::string& path, const std::string& name = "");
std::shared_ptr<eng::PushButton> newButton(eng::ButtonOptions opts, const std::string& name = "");
std::shared_ptr<eng::SpriteFrame> newSpriteFrame(std::shared_ptr<const eng::SpriteSheet> sheet,
                                                 const std::string& frame, double w, double h,
                                                 const std::string& name = "");

}  // namespace mirelune
