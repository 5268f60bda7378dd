/*
 * Makes a randomly named folder on construction and deletes its tree on destruction, ignoring
 * deletion errors because a throwing destructor would end the program.
 */
#include "platform/testing/TempFolder.h"

#include "platform/core/Crypto.h"

#include <system_error>

namespace platform::testing {

TempFolder::TempFolder()
    : path_(std::filesystem::temp_directory_path() / ("lorvane-platform-" + crypto::RandomAlphanumeric(12))) {
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform::testing
