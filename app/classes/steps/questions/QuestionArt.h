#pragma once
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/tweens.h"

namespace mirelune::questions {

inline constexpr const char* kTickFile = "img2/Testing/testv.png";
inline constexpr const char* kCrossFile = "img2/Testing/cross.png";
inline constexpr double kLetterButtonSize = 27;

// "img2/Testing/interfaceA.png" for slot 0, and so on.
std::string letterImage(int slot);
// "img2/Testing/interfaceATapp.png": the right letter's tapped look.
std::string letterTappedImage(int slot);
char slotLetter(int slot);

// A two-frame image whose files are checked against the asset list like every other.
std::shared_ptr<eng::TwoFrameImage> newTwoFrame(const std::string& frame1, const std::string& frame2,
                                                double w, double h, const std::string& name);

// Text colours of the questions.
inline constexpr eng::Color kQuestionFill{0.64, 0.87, 1, 1};
inline constexpr eng::Color kAnswerFill{1, 1, 1, 1};
inline constexpr eng::Color kRightAnswerFill{0.6, 0.98, 0.6, 1};

void setTextColor(eng::Text& text, eng::Color c);

// The question's own text, left-anchored on its middle, in the question colour. A height
// gives a fixed box.
std::shared_ptr<eng::Text> newQuestionText(const std::string& text, const std::string& font, double size,
                                           double width, double height = 0);
// The same at the usual place of a question drawn without slots: 60 in from the left edge,
// 110 above the centre.
std::shared_ptr<eng::Text> newTopQuestionText(const std::string& text, const std::string& font, double width);

// An alpha tween that waits `delay`, then takes `time` to reach `alpha`.
eng::TweenSpec alphaTween(double delay, double time, double alpha);

}  // namespace mirelune::questions
