#pragma once
#include <array>
#include <string>

namespace mirelune {

// A table indexed by topic number, 1 Glycolysis, 2 Krebs cycle, 3 Pyruvate oxidation,
// 4 ETC. A number outside 1..4 reads the nearest entry.
struct TopicTable {
  std::array<const char*, 4> entries;
  std::string operator[](int topic) const;
};

// Title image of each topic (section menu and lesson host, shown at 286 x 25).
extern const TopicTable Scene03TitleImage;
// Section background of each topic (lesson and exercise hosts).
extern const TopicTable Backgrounds;
// Analytics category of each topic.
extern const TopicTable G_ANALYTICS_TOPIC;

// Clamps a topic number read from a screen record into 1..4.
int topicNumber(double value);

}  // namespace mirelune
