#include "documents.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace driver {

bool DocumentsFolder::open(const std::string& asked, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (asked.empty()) {
    std::string pattern = (fs::temp_directory_path(ec) / "mirelune-driver-XXXXXX").string();
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
      error = "cannot make a temporary documents folder";
      return false;
    }
    path_ = buf.data();
    temporary_ = true;
  } else {
    fs::create_directories(asked, ec);
    if (!fs::is_directory(asked)) {
      error = "cannot use documents folder " + asked;
      return false;
    }
    path_ = asked;
  }
  if (path_.back() != '/') path_ += '/';
  return true;
}

DocumentsFolder::~DocumentsFolder() {
  if (temporary_) {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
}

}  // namespace driver
