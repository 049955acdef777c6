#pragma once
#include <string>

#include "engine/console.h"
#include "engine/platform.h"

namespace eng {

// The plain text of an HTML body: tags dropped, <BR> (any case) as a line break, the
// entities &amp; &lt; &gt; &quot; &#39; decoded.
std::string htmlToPlainText(const std::string& html);

// The desktop mail composer: hands the draft to the user's mail client through xdg-email,
// started detached and without a shell, so the app never waits for the client. xdg-email
// carries no HTML, so an HTML body goes as its plain text.
class XdgMailComposer : public MailComposer {
 public:
  explicit XdgMailComposer(Console& console, std::string program = "xdg-email")
      : console_(console), program_(std::move(program)) {}
  // False, with one console line, when the program could not be started.
  bool compose(const MailDraft& draft) override;

 private:
  Console& console_;
  std::string program_;
};

}  // namespace eng
