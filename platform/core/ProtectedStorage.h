#pragma once
// The device's protected storage: named keys (32 random bytes) that only this user account of the
// machine may read, kept in the data folder's "protected/" (folder 0700, files 0600), and sealing
// of small secrets with them (AES-256-GCM), for credentials the game must keep on the device, such
// as the tokens of the last sign-in. Sealed text: "sealed1:" + URL-safe Base64. Any thread.
#include "platform/core/Crypto.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class ProtectedStorage {
 public:
  explicit ProtectedStorage(std::filesystem::path folder);

  // The key of that name, made at first use. Names are [A-Za-z0-9_-], 1 to 64 characters
  // (std::invalid_argument otherwise).
  crypto::Bytes GetOrCreateKey(std::string_view name);
  std::string Seal(std::string_view keyName, std::string_view plaintext);
  // None for text that is not sealed, was altered, or was sealed with another key.
  std::optional<std::string> Open(std::string_view keyName, std::string_view sealed);
  static bool IsSealed(std::string_view text);

 private:
  std::filesystem::path folder_;
  std::mutex mutex_;
};

}  // namespace platform
