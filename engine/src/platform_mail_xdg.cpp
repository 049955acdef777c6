#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/mail_xdg.h"

namespace eng {

namespace {

// Starts argv[0] fully detached (double fork, so nothing is left to reap) and reports
// whether exec succeeded. Waits only for the exec, never for the program.
int spawnDetached(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return errno;
  pid_t child = fork();
  if (child < 0) {
    int err = errno;
    close(fds[0]);
    close(fds[1]);
    return err;
  }
  if (child == 0) {
    // Only async-signal-safe calls from here on.
    close(fds[0]);
    pid_t grandchild = fork();
    if (grandchild < 0) {
      int err = errno;
      (void)!write(fds[1], &err, sizeof err);
      _exit(1);
    }
    if (grandchild > 0) _exit(0);
    setsid();
    int null = open("/dev/null", O_RDONLY);
    if (null >= 0) dup2(null, STDIN_FILENO);
    execvp(argv[0], argv.data());
    int err = errno;
    (void)!write(fds[1], &err, sizeof err);
    _exit(127);
  }
  close(fds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // The write end closes on a successful exec (close-on-exec) or after the error is written.
  int err = 0;
  ssize_t n;
  while ((n = read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
  }
  close(fds[0]);
  return n == static_cast<ssize_t>(sizeof err) ? err : 0;
}

}  // namespace

bool XdgMailComposer::compose(const MailDraft& draft) {
  std::vector<std::string> args{program_, "--subject", draft.subject, "--body",
                                draft.isHtml ? htmlToPlainText(draft.body) : draft.body};
  for (const auto& file : draft.attachments) {
    args.push_back("--attach");
    args.push_back(file);
  }
  for (const auto& to : draft.to) {
    if (!to.empty()) args.push_back(to);
  }
  int err = spawnDetached(args);
  if (err != 0) {
    console_.write("Mail composer could not start " + program_ + ": " + std::strerror(err));
    return false;
  }
  return true;
}

}  // namespace eng
