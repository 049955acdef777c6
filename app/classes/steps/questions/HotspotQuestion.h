#pragma once
#include <memory>
#include <string>
#include <vector>

#include "classes/steps/questions/QuestionModule.h"

namespace mirelune::questions {

enum class HotspotForm {
  EightZones,  // every zone answers; scores by the ladder
  TwoZones,    // only zones "3" and "5" answer, labelled; scores 1 or 0
};

struct HotspotSpec {
  std::string name;      // the module's name
  std::string question;  // the number, ". " and the question
  HotspotForm form = HotspotForm::EightZones;
  std::string rightZone; // "1" to "8"
  bool logCorrectness = false;  // also writes "correct" and "incorrect"
};

// The membrane picture with eight invisible touch zones over its parts. A wrong zone gets
// a cross and counts once; the right zone gets a tick and ends the question.
class HotspotQuestion : public QuestionModule {
 public:
  static std::shared_ptr<HotspotQuestion> create(HotspotSpec desc);
  // What the kind draws besides its question text: the membrane picture, the marks, the
  // labels of the two-zone form.
  static std::vector<std::string> assets();
  static std::vector<std::string> labels();

  // The view's touch operation, registered on every listening zone.
  void touch(const eng::TouchEvent& e);

  const std::vector<std::shared_ptr<eng::DisplayObject>>& zones() const { return zones_; }
  // Zone "1" is index 0.
  eng::Point zoneCentre(int index) const;
  const std::shared_ptr<eng::Text>& questionText() const { return questionText_; }

 protected:
  explicit HotspotQuestion(HotspotSpec desc) : spec_(std::move(desc)) {}

 private:
  void build();
  void addMark(const char* file, double w, double h, eng::Point at, const char* name);

  HotspotSpec spec_;
  std::vector<std::shared_ptr<eng::DisplayObject>> zones_;
  std::shared_ptr<eng::Text> questionText_;
};

}  // namespace mirelune::questions
