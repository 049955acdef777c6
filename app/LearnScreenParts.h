#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/constants/fonts.h"
#include "engine/display.h"

// What the spaced-learning prompt and the break screen share: the light background, the
// clock, the logo, the title and the boxed explanations.
namespace mirelune::learn_parts {


inline constexpr eng::Color kClockGreen{0.2, 0.9, 0.2, 0.75};
inline constexpr eng::Color kBlack{0, 0, 0, 1};
inline constexpr eng::Color kRed{1, 0, 0, 1};
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kBlue{0, 0.25, 1, 1};

inline constexpr const char* kTitle = "Spaced Learning";
inline constexpr const char* kPromptClockLabel = "02:20";
inline constexpr const char* kPromptQuestion = "Enable spaced learning?";
inline constexpr double kTitleSize = 28;

// A text wrapped inside a box 320 wide and 200 high centred at (x, y), from the box's top.
struct BoxedText {
  std::string name;
  std::string text;
  double size;
  eng::Color color;
  double x, y;
};
std::vector<BoxedText> promptTexts();
std::vector<BoxedText> pauseTexts();

// The row of the logo and the buttons: higher on an iPad.
double buttonRow();

void addBackground(eng::Group& view);
void addClockPicture(eng::Group& view);
void addLogo(eng::Group& view, double row);
void addTitle(eng::Group& view);

std::shared_ptr<eng::Text> label(const std::string& text, const std::string& font, double size,
                                 eng::Color color, const std::string& name);
std::shared_ptr<eng::Text> boxed(const BoxedText& t);

}  // namespace mirelune::learn_parts
