#include "classes/steps/StepLists.h"

#include "classes/steps/lesson/SceneObjects.h"

namespace mirelune {

namespace {

// The font and size of each text object, for the strings steps set on it later.
struct TextLook {
  std::string font;
  double size = 0;
};

std::map<int, TextLook> textLooks(const lesson::SceneDef& scene, double pageNumberSize) {
  std::map<int, TextLook> looks;
  for (const lesson::ObjectDef& d : scene.objects) {
    if (d.kind == lesson::ObjectDef::Kind::Text) looks[d.id] = {d.font, d.fontSize};
    if (d.kind == lesson::ObjectDef::Kind::PageNumber) looks[d.id] = {mirelune::kSystemBold, pageNumberSize};
  }
  return looks;
}

void addSceneTexts(const lesson::SceneDef& scene, double pageNumberSize, std::vector<AppText>& out) {
  for (const lesson::ObjectDef& d : scene.objects) {
    if (d.kind == lesson::ObjectDef::Kind::Text && !d.text.empty()) out.push_back({d.font, d.fontSize, d.text});
  }
  out.push_back({mirelune::kSystemBold, pageNumberSize, "0123456789"});
}

void addStepTexts(const std::map<int, TextLook>& looks, const lesson::Action& a, std::vector<AppText>& out) {
  if (a.verb != lesson::Verb::Text || a.text.empty()) return;
  for (int id : a.objects) {
    auto it = looks.find(id);
    if (it != looks.end()) out.push_back({it->second.font, it->second.size, a.text});
  }
}

void addCaptions(const std::vector<std::string>& captions, const std::string& font, double size,
                 std::vector<AppText>& out) {
  for (const std::string& c : captions)
    if (!c.empty()) out.push_back({font, size, c});
}

}  // namespace

std::vector<std::string> sceneAssets(const lesson::SceneDef& scene) {
  std::vector<std::string> out;
  for (const lesson::ObjectDef& d : scene.objects)
    if (d.kind == lesson::ObjectDef::Kind::Image) out.push_back(d.path);
  return out;
}

std::vector<std::string> lessonAssets(const lesson::LessonDef& def) { return sceneAssets(def.scene); }

std::vector<AppText> lessonTexts(const lesson::LessonDef& def) {
  std::vector<AppText> out;
  addCaptions(def.captions, lesson::kCaptionFont, def.config.captionFontSize, out);
  addSceneTexts(def.scene, def.config.labelSize, out);
  const auto looks = textLooks(def.scene, def.config.labelSize);
  for (const auto* table : {&def.steps.forward, &def.steps.backward})
    for (const auto& [step, row] : *table)
      for (const lesson::Action& a : row.actions) addStepTexts(looks, a, out);
  return out;
}

std::vector<std::string> exerciseAssets(const interact::ExerciseDef& def) { return sceneAssets(def.scene); }

std::vector<AppText> exerciseTexts(const interact::ExerciseDef& def) {
  std::vector<AppText> out;
  addCaptions(def.captions, lesson::kCaptionFont, def.config.labelFontSize, out);
  addSceneTexts(def.scene, def.config.labelSize, out);
  const auto looks = textLooks(def.scene, def.config.labelSize);
  for (const auto* table : {&def.steps.forward, &def.steps.backward})
    for (const auto& [step, row] : *table)
      for (const interact::Action& a : row.actions)
        if (a.kind == interact::Action::Kind::Shared) addStepTexts(looks, a.step, out);
  return out;
}

}  // namespace mirelune
