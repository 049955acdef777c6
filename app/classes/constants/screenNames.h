#pragma once

// Screen names, as the screens open one another, and the fields of the screen record.
// Each topic's test screen is named in its row of the topic table.
namespace mirelune {

inline constexpr const char* kTopicScreen = "scene02TopicScreen";
inline constexpr const char* kMenuScreen = "scene03MenuScreen";
inline constexpr const char* kRestartScreen = "sceneRestart";
inline constexpr const char* kLearnPromptScreen = "scene04InstructionLearnScreen";
inline constexpr const char* kLearnScreen = "scene05LearnScreen";
inline constexpr const char* kLearningPauseScreen = "scene06LearningPauseScreen";
inline constexpr const char* kInteractScreen = "scene05InteractScreen";
inline constexpr const char* kFinalScreen = "scene07FinalScreen";

// Screen record fields.
inline constexpr const char* dataKindOfTopic = "dataKindOfTopic";
// Spaced learning chosen (lesson host only).
inline constexpr const char* kSpacedLearningField = "data";
// The exact test result, in percent.
inline constexpr const char* dataPercents = "dataPercents";

}  // namespace mirelune
