#pragma once
// The provider tokens of the sandbox: what the sign-in SDK sandboxes issue and what the
// authentication service accepts. A token's claims: "iss" the provider id, "aud" the client id it
// was issued for, "sub" the provider's subject, "name", "email", "iat" and "exp" (Unix seconds) and,
// for Apple, "nonce" (the SHA-256 text the app passed in). Verification checks the signature, the
// provider, the audience against the configured client id, the expiry and, for Apple, that the
// nonce is the SHA-256 of the raw nonce. Pure functions over an immutable signer: any thread.
#include "platform/auth/Credential.h"
#include "platform/auth/TokenSigner.h"
#include "platform/core/PlatformSettings.h"

#include <cstdint>
#include <string>

namespace platform {

struct ProviderIdentity {
  std::string provider;
  std::string subject;
  std::string displayName;
  std::string email;
};

class ProviderTokens {
 public:
  // The client id a provider's tokens are issued for ("aud"), from the settings.
  static std::string AudienceOf(const std::string& provider, const PlatformSettings& settings);

  static std::string Issue(const TokenSigner& signer, const ProviderIdentity& identity, const std::string& audience,
                           std::int64_t issuedAtSeconds, std::int64_t lifetimeSeconds, const std::string& nonce = {});

  // Throws AuthError (InvalidCredential) when any check fails.
  static ProviderIdentity Verify(const TokenSigner& signer, const Credential& credential,
                                 const PlatformSettings& settings, std::int64_t nowSeconds);
};

}  // namespace platform
