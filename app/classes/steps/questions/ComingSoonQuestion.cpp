#include "classes/steps/questions/ComingSoonQuestion.h"

#include "classes/steps/questions/QuestionArt.h"

namespace mirelune::questions {

std::string ComingSoonQuestion::noticeFor(const std::string& topicName) {
  return "The " + topicName + " test is on its way. Use the menu to leave.";
}

std::shared_ptr<ComingSoonQuestion> ComingSoonQuestion::create(const std::string& topicName) {
  auto q = std::shared_ptr<ComingSoonQuestion>(new ComingSoonQuestion());
  q->name = "comingSoon";
  q->insert(newTopQuestionText(noticeFor(topicName), kRobotoBold, 358));
  q->startLockNext();
  return q;
}

QuestionList comingSoonQuestionList(const std::string& topicName) {
  return {[topicName] { return ComingSoonQuestion::create(topicName); }};
}

}  // namespace mirelune::questions
