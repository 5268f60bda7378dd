#pragma once
// The remote file store as the game uses it: read an object as bytes with a size cap (an object
// larger than the cap fails), or download it to a local file. Paths are "/"-separated object names
// ("BackgroundImages/12.jpg"). Tasks complete or fault (StorageError) within the store's time-out.
#include "engine/core/Task.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class FileStore {
 public:
  virtual ~FileStore() = default;
  virtual engine::Task<std::vector<std::uint8_t>> GetBytesAsync(std::string path, std::size_t maxBytes) = 0;
  // Writes the object to a temporary name next to `localFile` and renames it, so the file is either
  // complete or absent; missing parent folders are made. An object larger than `maxBytes` fails
  // (SizeExceeded) before anything is read.
  virtual engine::Task<void> GetFileAsync(std::string path, std::filesystem::path localFile, std::size_t maxBytes) = 0;
  engine::Task<void> GetFileAsync(std::string path, std::filesystem::path localFile) {
    return GetFileAsync(std::move(path), std::move(localFile), kDefaultMaxFileBytes);
  }

  // The cap of a download that names none: the size of the largest picture the game shows.
  static constexpr std::size_t kDefaultMaxFileBytes = 2 * 1024 * 1024;
};

}  // namespace platform
