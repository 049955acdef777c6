#pragma once
#include <functional>
#include <string>
#include <vector>

#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/LessonDef.h"
#include "classes/steps/questions/QuestionBank.h"

namespace mirelune {

// Where a topic's caption panel stands and how tall it is drawn, as fractions of the
// content size from the panel's usual place.
struct CaptionPanelStyle {
  double yScale = 1;
  double dxOfWidth = 0;
  double dyOfHeight = 0;
};

// One topic: everything the screens and sections need to know of it, its lesson, exercise
// and questions included.
struct TopicRow {
  int number = 0;
  std::string name;               // in running text: "Pyruvate oxidation"
  std::string analyticsCategory;  // G_ANALYTICS_TOPIC
  std::string titleImage;         // Scene03TitleImage
  std::string background;         // Backgrounds
  std::string testScreen;         // the topic's own test screen
  std::string testTitle;          // the results screen's title
  CaptionPanelStyle panel;
  std::function<lesson::LessonDef()> lesson;
  std::function<interact::ExerciseDef()> exercise;
  std::function<questions::QuestionBank()> questions;
};

// The four topics, in topic-number order (1 Glycolysis, 2 Krebs cycle, 3 Pyruvate
// oxidation, 4 ETC).
const std::vector<TopicRow>& topicTable();

// The row of a topic number; a number outside 1..4 reads the nearest row.
const TopicRow& topicRow(int topic);

}  // namespace mirelune
