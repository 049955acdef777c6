#pragma once
#include <string>

namespace driver {

// The documents folder: the one asked for (created when missing), else a fresh temporary
// folder that is removed again when the driver ends. The path ends with '/'.
class DocumentsFolder {
 public:
  // False (with `error` set) when the folder cannot be made.
  bool open(const std::string& asked, std::string& error);
  ~DocumentsFolder();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool temporary_ = false;
};

}  // namespace driver
