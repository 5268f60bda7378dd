#pragma once
// General downloads from the remote file store: to a local file, as bytes (at most 10 MiB), as UTF-8
// text and as a JSON record. Every error fails the returned task; nothing is retried or logged.
// Any thread.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Task.h"
#include "engine/core/SafeJson.h"

class BackendFileHelper {
 public:
  BackendFileHelper() = delete;

  static constexpr std::size_t kMaxBytes = 10 * 1024 * 1024;

  // The platform's own separators in the remote path become "/"; the store writes the object to a
  // temporary name and renames it.
  static engine::Task<void> DownloadFile(std::string remotePath, std::filesystem::path localFile);
  static engine::Task<std::vector<std::uint8_t>> DownloadFileAsByteArray(std::string remotePath);
  static engine::Task<std::string> DownloadFileAsString(std::string remotePath);
  template <class T>
  static engine::Task<T> DownloadJson(std::string remotePath) {
    const std::string text = co_await DownloadFileAsString(std::move(remotePath));
    co_return engine::SafeJson::Parse(text).get<T>();
  }
};
