#include "classes/steps/questions/ShareResult.h"

#include "classes/topics/Topics.h"

namespace mirelune::questions {

std::string testTitle(int topic) { return topicRow(topic).testTitle; }

std::string shareSentence(const std::string& percentText) {
  return "I just scored " + percentText + " on the Brightcell Biology: Mirelune! Download for iPhone & Android ";
}

std::string escapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

eng::MailDraft shareDraft(const std::string& percentText, const std::string& webAddress,
                          const std::optional<std::string>& attachment) {
  eng::MailDraft d;
  d.subject = kShareSubject;
  d.body = "<html><body>" + escapeHtml(shareSentence(percentText)) + "at<BR>" + webAddress + "</body></html>";
  d.isHtml = true;
  if (attachment) d.attachments.push_back(*attachment);
  return d;
}

}  // namespace mirelune::questions
