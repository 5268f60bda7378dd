#include "platform/auth/TokenSigner.h"

#include "engine/core/SafeJson.h"

#include "engine/core/Log.h"
#include "platform/core/FileUtil.h"


#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {
constexpr const char* kHeader = R"({"alg":"HS256","typ":"JWT"})";
}

TokenSigner::TokenSigner(crypto::Bytes key) : key_(std::move(key)) {
  if (key_.size() < 32) throw std::invalid_argument("signing key too short");
}

TokenSigner TokenSigner::FromKeyFile(const fs::path& keyPath) {
  if (keyPath.has_parent_path()) fs::create_directories(keyPath.parent_path());
  files::FileLock lock(fs::path(keyPath) += ".lock");
  if (auto text = files::ReadFile(keyPath)) {
    auto key = crypto::FromHex(std::string_view(*text).substr(0, text->find_first_of("\r\n")));
    if (key.size() >= 32) return TokenSigner(std::move(key));
    // Tokens live an hour at most, so a new key costs nothing but the tokens issued under the old one.
    engine::Log::Error("the token signing key file is damaged; a new key is made");
  }
  auto key = crypto::RandomBytes(32);
  files::WriteFileAtomically(keyPath, crypto::ToHex(key) + "\n", /*privateFile=*/true);
  return TokenSigner(std::move(key));
}

std::string TokenSigner::Sign(const json& claims) const {
  std::string body = crypto::Base64UrlEncode(std::string_view(kHeader)) + "." + crypto::Base64UrlEncode(claims.dump());
  return body + "." + crypto::Base64UrlEncode(crypto::HmacSha256(key_, body));
}

std::optional<json> TokenSigner::Verify(std::string_view token) const {
  auto firstDot = token.find('.');
  auto lastDot = token.rfind('.');
  if (firstDot == std::string_view::npos || firstDot == lastDot) return std::nullopt;
  std::string_view body = token.substr(0, lastDot);
  std::string signature;
  if (!crypto::Base64UrlDecode(token.substr(lastDot + 1), signature)) return std::nullopt;
  auto expected = crypto::HmacSha256(key_, body);
  if (!crypto::ConstantTimeEquals(signature, std::string_view(reinterpret_cast<const char*>(expected.data()),
                                                              expected.size()))) {
    return std::nullopt;
  }
  std::string header, claims;
  if (!crypto::Base64UrlDecode(token.substr(0, firstDot), header)) return std::nullopt;
  if (!crypto::Base64UrlDecode(body.substr(firstDot + 1), claims)) return std::nullopt;
  json parsedHeader = engine::SafeJson::TryParse(header);
  if (!parsedHeader.is_object() || parsedHeader.value("alg", "") != "HS256") return std::nullopt;
  json parsed = engine::SafeJson::TryParse(claims);
  if (!parsed.is_object()) return std::nullopt;
  return parsed;
}

}  // namespace platform
