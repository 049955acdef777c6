#pragma once
#include <string>

#include "classes/topics/Topics.h"

namespace mirelune {

// One column of the topic table, indexed by topic number, 1 Glycolysis, 2 Krebs cycle,
// 3 Pyruvate oxidation, 4 ETC. A number outside 1..4 reads the nearest entry.
struct TopicTable {
  std::string TopicRow::*column;
  const std::string& operator[](int topic) const { return topicRow(topic).*column; }
};

// Title image of each topic (section menu and lesson host, shown at 286 x 25).
inline constexpr TopicTable Scene03TitleImage{&TopicRow::titleImage};
// Section background of each topic (lesson and exercise hosts).
inline constexpr TopicTable Backgrounds{&TopicRow::background};
// Analytics category of each topic.
inline constexpr TopicTable G_ANALYTICS_TOPIC{&TopicRow::analyticsCategory};

// Clamps a topic number read from a screen record into 1..4.
int topicNumber(double value);

}  // namespace mirelune
