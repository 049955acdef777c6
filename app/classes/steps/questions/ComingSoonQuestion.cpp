#include "classes/steps/questions/ComingSoonQuestion.h"

#include "classes/steps/questions/QuestionArt.h"
#include "classes/steps/questions/ScreenAt.h"

namespace mirelune::questions {

std::string ComingSoonQuestion::noticeFor(const std::string& topicName) {
  return "The " + topicName + " test is on its way. Use the menu to leave.";
}

std::shared_ptr<ComingSoonQuestion> ComingSoonQuestion::create(const std::string& topicName) {
  auto q = std::shared_ptr<ComingSoonQuestion>(new ComingSoonQuestion());
  q->name = "comingSoon";
  eng::TextOptions o;
  o.text = noticeFor(topicName);
  o.font = kRobotoBold;
  o.size = 15;
  o.width = 358;
  o.color = kQuestionFill;
  auto text = eng::Text::create(o);
  text->name = "questionText";
  text->setAnchor(0, 0.5);
  const eng::Point at = fromLeft(60, -110).resolve();
  text->moveTo(at.x, at.y);
  q->insert(text);
  q->startLockNext();
  return q;
}

QuestionList comingSoonQuestionList(const std::string& topicName) {
  return {[topicName] { return ComingSoonQuestion::create(topicName); }};
}

}  // namespace mirelune::questions
