/*
 * Runs downloads through the current remote services under one size limit. The text form builds on
 * the byte form, so both share its limit and its errors.
 */
#include "game/content/BackendFileHelper.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Services.h"

namespace {

std::shared_ptr<platform::Services> CurrentServices() {
  auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("the remote services are not set up");
  return services;
}

}  // namespace

engine::Task<void> BackendFileHelper::DownloadFile(std::string remotePath, std::filesystem::path localFile) {
  // Held in a local, so the coroutine keeps its share of the services until the download has
  // ended.
  const auto services = CurrentServices();
  // Where the separator is a backslash, "docs\record.json" becomes "docs/record.json"; where it is
  // "/", nothing changes.
  std::replace(remotePath.begin(), remotePath.end(), static_cast<char>(std::filesystem::path::preferred_separator), '/');
  co_await services->Files().GetFileAsync(std::move(remotePath), std::move(localFile), kMaxBytes);
}

engine::Task<std::vector<std::uint8_t>> BackendFileHelper::DownloadFileAsByteArray(std::string remotePath) {
  const auto services = CurrentServices();
  co_return co_await services->Files().GetBytesAsync(std::move(remotePath), kMaxBytes);
}

engine::Task<std::string> BackendFileHelper::DownloadFileAsString(std::string remotePath) {
  const std::vector<std::uint8_t> bytes = co_await DownloadFileAsByteArray(std::move(remotePath));
  co_return std::string(bytes.begin(), bytes.end());
}
