#pragma once
#include <optional>
#include <string>

#include "engine/platform.h"

namespace mirelune::questions {

// The results screen's title for a topic number (1 when out of range).
std::string testTitle(int topic);

inline constexpr const char* kShareSubject = "Brightcell Biology - Download for iPhone & Android";

// "I just scored 83 % on the Brightcell Biology: Mirelune! Download for iPhone & Android "
std::string shareSentence(const std::string& percentText);

// "&", "<" and ">" as HTML entities.
std::string escapeHtml(const std::string& text);

// The share e-mail: no recipient, the fixed subject, an HTML body with the sentence and the
// web address, and the share image when one was written.
eng::MailDraft shareDraft(const std::string& percentText, const std::string& webAddress,
                          const std::optional<std::string>& attachment);

}  // namespace mirelune::questions
