#pragma once
#include <string>
#include <vector>

#include "classes/AppTexts.h"
#include "classes/steps/interact/ExerciseTable.h"
#include "classes/steps/lesson/LessonDef.h"

// What a lesson or an exercise opens and shows, read off its tables, so that the asset
// list and the glyph check never copy a path or a caption by hand.
namespace mirelune {

std::vector<std::string> sceneAssets(const lesson::SceneDef& scene);

std::vector<std::string> lessonAssets(const lesson::LessonDef& def);
std::vector<AppText> lessonTexts(const lesson::LessonDef& def);

std::vector<std::string> exerciseAssets(const interact::ExerciseDef& def);
std::vector<AppText> exerciseTexts(const interact::ExerciseDef& def);

}  // namespace mirelune
