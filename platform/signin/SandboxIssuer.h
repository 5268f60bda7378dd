#pragma once
// The token desk of the sign-in sandboxes: issues signed provider tokens for the configured test
// account (ProviderTokens), with the server's signing key, and remembers per device whether a
// provider has a signed-in account (for silent and quick sign-ins, in "<provider>-signin.json" of
// the data folder). Any thread.
#include "platform/auth/ProviderTokens.h"
#include "platform/auth/TokenSigner.h"
#include "platform/core/PlatformSettings.h"

#include <memory>
#include <string>

namespace platform {

class SandboxIssuer {
 public:
  SandboxIssuer(PlatformSettings settings, std::shared_ptr<const TokenSigner> signer);

  // A token of the test account for `provider`, issued for `audience`; `expired` makes one whose
  // expiry has passed already.
  std::string Issue(const std::string& provider, const std::string& audience, bool expired,
                    const std::string& nonce = {}) const;
  const TestAccount& Account() const { return settings_.testAccount; }
  const PlatformSettings& Settings() const { return settings_; }

  bool IsRemembered(const std::string& provider) const;
  void SetRemembered(const std::string& provider, bool remembered) const;

 private:
  PlatformSettings settings_;
  std::shared_ptr<const TokenSigner> signer_;
};

}  // namespace platform
