// The desktop mail composer: HTML bodies as plain text, and xdg-email started detached.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/mail_xdg.h"
#include "sdl_test_support.h"

using namespace sdltest;

namespace {

TEST(MailPlainText, TagsGoBreaksStayEntitiesDecode) {
  struct Case {
    const char* html;
    const char* text;
  };
  const Case cases[] = {
      {"<html><body>I just scored 83 % on it! Download for iPhone &amp; Android at<BR>https://x.example/m</body></html>",
       "I just scored 83 % on it! Download for iPhone & Android at\nhttps://x.example/m"},
      {"a<br>b<Br/>c<br />d", "a\nb\nc\nd"},
      {"&lt;BR&gt; is text, &quot;quoted&quot; &#39;single&#39;", "<BR> is text, \"quoted\" 'single'"},
      {"<p class=\"x\">para</p><b>bold</b>", "parabold"},
      {"AT&T &copy; &amp", "AT&T &copy; &amp"},  // unknown or unfinished entities stay
      {"1 < 2", "1 < 2"},                         // a lone '<' is not a tag
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::htmlToPlainText(c.html), c.text) << c.html;
}

eng::MailDraft shareDraft(const std::string& attachment) {
  eng::MailDraft d;
  d.subject = "Brightcell Biology - Download for iPhone & Android";
  d.body = "<html><body>I scored 60 % &amp; more at<BR>https://brightcell.example/mirelune</body></html>";
  d.attachments = {attachment};
  return d;
}

TEST(XdgMail, MissingProgramWritesOneLineAndReturnsFalse) {
  eng::Micros now = 0;
  eng::Console console(now);
  console.setQuiet(true);
  eng::XdgMailComposer mail(console, "/nonexistent/bin/xdg-email");
  EXPECT_FALSE(mail.compose(shareDraft("/tmp/Icon.png")));
  ASSERT_EQ(console.all().size(), 1u);
  EXPECT_NE(console.all()[0].text.find("/nonexistent/bin/xdg-email"), std::string::npos);
}

TEST(XdgMail, ProgramGetsPlainArgumentsAndRunsOnWithoutTheApp) {
  TempDir dir;
  const fs::path script = dir.path() / "fake-xdg-email";
  const fs::path args = dir.path() / "args.txt";
  const fs::path done = dir.path() / "done";
  {
    std::ofstream s(script);
    // Records its arguments one per line, then stays busy like a mail client would.
    s << "#!/bin/sh\nexec >/dev/null 2>&1\n"
      << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << args.string() << ".part'\n"
      << "mv '" << args.string() << ".part' '" << args.string() << "'\n"
      << "sleep 2\ntouch '" << done.string() << "' 2>/dev/null\n";
  }
  fs::permissions(script, fs::perms::owner_all);
  eng::Micros now = 0;
  eng::Console console(now);
  console.setQuiet(true);
  eng::XdgMailComposer mail(console, script.string());
  const std::string icon = dir.str() + "My Documents/Icon.png";

  ASSERT_TRUE(mail.compose(shareDraft(icon)));
  EXPECT_FALSE(fs::exists(done)) << "compose waited for the mail client";
  EXPECT_TRUE(console.all().empty());

  for (int i = 0; i < 500 && !fs::exists(args); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(args);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(),
            "--subject\nBrightcell Biology - Download for iPhone & Android\n"
            "--body\nI scored 60 % & more at\nhttps://brightcell.example/mirelune\n"
            "--attach\n" + icon + "\n");
}

}  // namespace
