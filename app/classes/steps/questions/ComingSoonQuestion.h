#pragma once
#include <memory>
#include <string>

#include "classes/steps/questions/QuestionModule.h"

namespace mirelune::questions {

// Stands in for a topic whose question bank is not written yet: a notice in the question's
// place that keeps the next arrow locked, so only the menu bar leads on.
class ComingSoonQuestion : public QuestionModule {
 public:
  static std::shared_ptr<ComingSoonQuestion> create(const std::string& topicName);
  static std::string noticeFor(const std::string& topicName);

 protected:
  ComingSoonQuestion() = default;
};

// A question list of that one notice.
QuestionList comingSoonQuestionList(const std::string& topicName);

}  // namespace mirelune::questions
