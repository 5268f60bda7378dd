#include "platform/core/ProtectedStorage.h"

#include "platform/core/FileUtil.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kPrefix = "sealed1:";
}

ProtectedStorage::ProtectedStorage(fs::path folder) : folder_(std::move(folder)) {}

crypto::Bytes ProtectedStorage::GetOrCreateKey(std::string_view name) {
  if (name.empty() || name.size() > 64 || !std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
      })) {
    throw std::invalid_argument("invalid protected key name");
  }
  std::lock_guard lock(mutex_);
  fs::create_directories(folder_);
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace);
  const fs::path file = folder_ / (std::string(name) + ".key");
  files::FileLock fileLock(folder_ / ".lock");
  if (auto text = files::ReadFile(file)) {
    auto key = crypto::FromHex(std::string_view(*text).substr(0, 64));
    if (key.size() == 32) return key;
  }
  auto key = crypto::RandomBytes(32);
  files::WriteFileAtomically(file, crypto::ToHex(key), /*privateFile=*/true);
  return key;
}

std::string ProtectedStorage::Seal(std::string_view keyName, std::string_view plaintext) {
  return std::string(kPrefix) + crypto::Base64UrlEncode(crypto::AesGcmSeal(GetOrCreateKey(keyName), plaintext));
}

bool ProtectedStorage::IsSealed(std::string_view text) { return text.substr(0, kPrefix.size()) == kPrefix; }

std::optional<std::string> ProtectedStorage::Open(std::string_view keyName, std::string_view sealed) {
  if (!IsSealed(sealed)) return std::nullopt;
  std::string raw;
  if (!crypto::Base64UrlDecode(sealed.substr(kPrefix.size()), raw)) return std::nullopt;
  return crypto::AesGcmOpen(GetOrCreateKey(keyName), crypto::Bytes(raw.begin(), raw.end()));
}

}  // namespace platform
