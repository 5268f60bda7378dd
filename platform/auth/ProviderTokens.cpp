#include "platform/auth/ProviderTokens.h"

#include "platform/auth/AuthError.h"
#include "platform/core/Crypto.h"

namespace platform {

using json = nlohmann::json;

std::string ProviderTokens::AudienceOf(const std::string& provider, const PlatformSettings& settings) {
  if (provider == "google.com") return settings.googleWebClientId;
  if (provider == "facebook.com") return settings.facebookAppId;
  if (provider == "apple.com") return settings.appleClientId;
  return {};
}

std::string ProviderTokens::Issue(const TokenSigner& signer, const ProviderIdentity& identity,
                                  const std::string& audience, std::int64_t issuedAtSeconds,
                                  std::int64_t lifetimeSeconds, const std::string& nonce) {
  json claims{{"iss", identity.provider},       {"aud", audience},
              {"sub", identity.subject},        {"name", identity.displayName},
              {"email", identity.email},        {"iat", issuedAtSeconds},
              {"exp", issuedAtSeconds + lifetimeSeconds}};
  if (!nonce.empty()) claims["nonce"] = nonce;
  return signer.Sign(claims);
}

ProviderIdentity ProviderTokens::Verify(const TokenSigner& signer, const Credential& credential,
                                        const PlatformSettings& settings, std::int64_t nowSeconds) {
  const std::string& token = credential.provider == "facebook.com" ? credential.accessToken : credential.idToken;
  const std::string audience = AudienceOf(credential.provider, settings);
  if (token.empty() || audience.empty()) throw AuthError::InvalidCredential();
  auto claims = signer.Verify(token);
  if (!claims) throw AuthError::InvalidCredential();
  try {
    if (claims->at("iss").get<std::string>() != credential.provider) throw AuthError::InvalidCredential();
    if (claims->at("aud").get<std::string>() != audience) throw AuthError::InvalidCredential();
    if (claims->at("exp").get<std::int64_t>() <= nowSeconds) throw AuthError::InvalidCredential();
    if (credential.provider == "apple.com") {
      if (credential.rawNonce.empty() || !claims->contains("nonce") ||
          !crypto::ConstantTimeEquals(claims->at("nonce").get<std::string>(), crypto::Sha256Hex(credential.rawNonce))) {
        throw AuthError::InvalidCredential();
      }
    }
    ProviderIdentity identity{credential.provider, claims->at("sub").get<std::string>(),
                              claims->value("name", std::string()), claims->value("email", std::string())};
    if (identity.subject.empty()) throw AuthError::InvalidCredential();
    return identity;
  } catch (const json::exception&) {
    throw AuthError::InvalidCredential();
  }
}

}  // namespace platform
