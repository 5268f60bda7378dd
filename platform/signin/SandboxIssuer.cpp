#include "platform/signin/SandboxIssuer.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "platform/core/FileUtil.h"

#include <system_error>

namespace platform {

namespace {
std::filesystem::path RememberFile(const PlatformSettings& settings, const std::string& provider) {
  return settings.dataDir / (provider + "-signin.json");
}
}  // namespace

SandboxIssuer::SandboxIssuer(PlatformSettings settings, std::shared_ptr<const TokenSigner> signer)
    : settings_(std::move(settings)), signer_(std::move(signer)) {}

std::string SandboxIssuer::Issue(const std::string& provider, const std::string& audience, bool expired,
                                 const std::string& nonce) const {
  const std::int64_t now = engine::CurrentTimeSource()->UtcNow().ToUnixSeconds();
  const std::int64_t lifetime = settings_.tokenLifetimeSeconds;
  ProviderIdentity identity{provider, settings_.testAccount.subject, settings_.testAccount.displayName,
                            settings_.testAccount.email};
  return ProviderTokens::Issue(*signer_, identity, audience, expired ? now - 2 * lifetime : now, lifetime, nonce);
}

bool SandboxIssuer::IsRemembered(const std::string& provider) const {
  return std::filesystem::exists(RememberFile(settings_, provider));
}

void SandboxIssuer::SetRemembered(const std::string& provider, bool remembered) const {
  try {
    if (remembered) {
      files::WriteFileAtomically(RememberFile(settings_, provider), R"({"signedIn":true})");
    } else {
      std::error_code ignored;
      std::filesystem::remove(RememberFile(settings_, provider), ignored);
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("sign-in state of {} not saved: {}", provider, e.what());
  }
}

}  // namespace platform
