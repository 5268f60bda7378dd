#pragma once
// The file store of the embedded server: objects are files under the server folder's "files/".
// Object names are checked before they touch the file system: no empty, "." or ".." segment, no
// backslash or control character, and the resolved file must stay inside "files/". Reads need a
// signed-in user. Calls run on the store's dispatcher thread after the configured delay, with its
// FaultPlan applied. Any thread.
#include "platform/core/DelayedDispatcher.h"
#include "platform/core/FaultPlan.h"
#include "platform/core/RemoteCall.h"
#include "platform/files/FileStore.h"

#include <functional>
#include <memory>
#include <mutex>

namespace platform {

class EmbeddedFileStore final : public FileStore {
 public:
  EmbeddedFileStore(std::filesystem::path filesDir, std::function<std::string()> currentUid,
                    std::shared_ptr<DelayedDispatcher> dispatcher, std::shared_ptr<FaultPlan> faults, CallTiming timing);

  engine::Task<std::vector<std::uint8_t>> GetBytesAsync(std::string path, std::size_t maxBytes) override;
  using FileStore::GetFileAsync;
  engine::Task<void> GetFileAsync(std::string path, std::filesystem::path localFile, std::size_t maxBytes) override;

  void SetTiming(CallTiming timing);
  FaultPlan& Faults() { return *faults_; }

  // The file of an object name; throws StorageError (InvalidPath) for an unsafe name.
  static std::filesystem::path Resolve(const std::filesystem::path& filesDir, const std::string& path);

 private:
  CallTiming Timing() const;

  std::filesystem::path filesDir_;
  std::function<std::string()> currentUid_;
  std::shared_ptr<DelayedDispatcher> dispatcher_;
  std::shared_ptr<FaultPlan> faults_;
  mutable std::mutex mutex_;
  CallTiming timing_;
};

}  // namespace platform
