#pragma once
// Signs and checks the sandbox's identity and access tokens: "<header>.<claims>.<signature>", each
// part URL-safe Base64, the signature HMAC-SHA256 of the first two parts under the server's signing
// key. The key is made from the secure generator at the server's first run and kept in a file only
// the owner may read; it is never written to the log and never part of a message.
// Thread-safe after construction (immutable).
#include "platform/core/Crypto.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TokenSigner {
 public:
  explicit TokenSigner(crypto::Bytes key);
  // Reads the key at `keyPath`, or makes and stores a new one when none exists yet.
  static TokenSigner FromKeyFile(const std::filesystem::path& keyPath);

  std::string Sign(const nlohmann::json& claims) const;
  // The claims of a well-formed token whose signature holds under this key; none otherwise.
  std::optional<nlohmann::json> Verify(std::string_view token) const;

 private:
  crypto::Bytes key_;
};

}  // namespace platform
