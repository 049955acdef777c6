#pragma once
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace drvtest {

// A child process whose standard input and output are pipes to us; standard error is ours.
class Child {
 public:
  Child() = default;
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool start(const std::vector<std::string>& argv, std::string& error);
  // False when the child no longer reads (it has ended).
  bool writeLine(const std::string& line);
  void closeInput();
  // One line of output without its newline; nullopt at end of output or after timeoutMs
  // (then timedOut is set).
  std::optional<std::string> readLine(int timeoutMs, bool& timedOut);
  // Waits for the exit and returns its code; -1 when killed by a signal, -2 on timeout (the
  // child is then killed).
  int wait(int timeoutMs);

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string buffer_;
  bool eof_ = false;
};

}  // namespace drvtest
