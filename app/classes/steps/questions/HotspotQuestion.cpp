#include "classes/steps/questions/HotspotQuestion.h"

#include "classes/interface/Art.h"
#include "classes/steps/questions/QuestionArt.h"
#include "classes/steps/questions/ScreenAt.h"

namespace mirelune::questions {

namespace {

struct Zone {
  bool circle;
  double w, h;  // radius in w for circles
  double dx, dy;
};

// Offsets from the screen centre, zones "1" to "8".
constexpr Zone kZones[8] = {
    {false, 40, 80, -126, 61}, {false, 40, 80, -64, 51}, {true, 16, 0, -24, 41},
    {false, 35, 60, 15, 19},   {true, 16, 0, 51, 8},     {false, 35, 60, 91, 1},
    {false, 35, 80, 145, 11},  {false, 35, 60, -94, -37},
};

struct Label {
  const char* text;
  double dx, dy;
};
// "CytC" corrects a slip in the original label.
constexpr Label kLabels[2] = {{"CoQ", -23, 16}, {"CytC", 52, -15}};

constexpr const char* kMembraneFile = "img2/Testing/testETCbg.png";

bool listens(HotspotForm form, int index) { return form == HotspotForm::EightZones || index == 2 || index == 4; }

}  // namespace

std::shared_ptr<HotspotQuestion> HotspotQuestion::create(HotspotSpec desc) {
  auto q = std::shared_ptr<HotspotQuestion>(new HotspotQuestion(std::move(desc)));
  q->build();
  return q;
}

std::vector<std::string> HotspotQuestion::assets() { return {kMembraneFile, kTickFile, kCrossFile}; }

std::vector<std::string> HotspotQuestion::labels() {
  std::vector<std::string> out;
  for (const Label& l : kLabels) out.push_back(l.text);
  return out;
}

eng::Point HotspotQuestion::zoneCentre(int index) const {
  const Zone& z = kZones[index];
  return fromCentre(z.dx, z.dy).resolve();
}

void HotspotQuestion::build() {
  name = spec_.name;
  auto membrane = newImage(kMembraneFile, 280.0 * 16 / 13, 180.0 * 16 / 13, "membranePicture");
  const eng::Point m = fromCentre(0, 30).resolve();
  membrane->moveTo(m.x, m.y);
  insert(membrane);

  for (int i = 0; i < 8; ++i) {
    const Zone& z = kZones[i];
    std::shared_ptr<eng::DisplayObject> zone;
    if (z.circle)
      zone = eng::Circle::create(z.w);
    else
      zone = eng::RectShape::create(z.w, z.h);
    zone->fill = {1, 1, 1, 1};
    // Nearly transparent: unseen, still hit.
    zone->setAlpha(0.01);
    zone->name = std::to_string(i + 1);
    const eng::Point at = zoneCentre(i);
    zone->moveTo(at.x, at.y);
    insert(zone);
    zones_.push_back(zone);
  }

  if (spec_.form == HotspotForm::TwoZones) {
    for (const Label& l : kLabels) {
      eng::TextOptions o;
      o.text = l.text;
      o.font = kRobotoBold;
      o.size = 20;
      o.embossed = true;
      auto label = eng::Text::create(o);
      label->name = "label" + std::string(l.text);
      const eng::Point at = fromCentre(l.dx, l.dy).resolve();
      label->moveTo(at.x, at.y);
      insert(label);
    }
  }

  questionText_ = newTopQuestionText(spec_.question, kSystemBold, 360);
  insert(questionText_);

  startLockNext();
  std::vector<eng::ObjectPtr> listening(8);
  for (int i = 0; i < 8; ++i) {
    if (listens(spec_.form, i)) listening[i] = zones_[i];
  }
  armTargets(std::move(listening), [this](const eng::TouchEvent& e) { touch(e); });
}

void HotspotQuestion::touch(const eng::TouchEvent& e) {
  if (e.phase != eng::Phase::Ended || isSolved()) return;
  const int index = targetIndex(e.target);
  if (index < 0) return;
  eng::DisplayObject& zone = *zones_[index];
  if (zone.name == spec_.rightZone) {
    addMark(kTickFile, 31.5, 30.5, zoneCentre(index), "tickMark");
    disarmTargets();
    countAttempt();
    if (spec_.logCorrectness) log("correct");
    solve(spec_.form == HotspotForm::EightZones ? scoreForAttempts(attempts()) : twoChoiceScore(attempts()));
  } else if (zone.name != "done") {
    addMark(kCrossFile, 31.5, 28, zoneCentre(index), "crossMark");
    zone.name = "done";
    countAttempt();
    if (spec_.logCorrectness) log("incorrect");
  }
}

void HotspotQuestion::addMark(const char* file, double w, double h, eng::Point at, const char* markName) {
  auto mark = newImage(file, w, h, markName);
  mark->moveTo(at.x, at.y);
  insert(mark);
}

}  // namespace mirelune::questions
