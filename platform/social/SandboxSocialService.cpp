#include "platform/social/SandboxSocialService.h"

#include "engine/core/TimeSource.h"

namespace platform {

using ojson = nlohmann::ordered_json;

namespace {
constexpr const char* kProvider = "facebook.com";
}

SandboxSocialService::SandboxSocialService(std::shared_ptr<const SandboxIssuer> issuer,
                                           std::shared_ptr<DelayedDispatcher> sdkThread, std::shared_ptr<EventLog> log)
    : issuer_(std::move(issuer)), sdkThread_(std::move(sdkThread)), log_(std::move(log)) {}

bool SandboxSocialService::IsInitialized() const {
  std::lock_guard lock(state_->mutex);
  return state_->initialized;
}

void SandboxSocialService::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
  sdkThread_->Schedule(issuer_->Settings().sdkDelaySeconds, [state = state_, onInitComplete] {
    {
      std::lock_guard lock(state->mutex);
      state->initialized = true;
    }
    if (onInitComplete) onInitComplete();
  });
}

void SandboxSocialService::ActivateApp() { log_->Record("activateApp", ojson::object()); }

void SandboxSocialService::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                    std::function<void(const SocialLoginResult&)> callback) {
  const SignInOutcome scripted = script_->Next();
  auto answer = [=, state = state_, issuer = issuer_, sdkThread = sdkThread_](bool proceed) {
    const SignInOutcome outcome = proceed ? scripted : SignInOutcome::Cancel;
    sdkThread->Schedule(issuer->Settings().sdkDelaySeconds, [=] {
    SocialLoginResult result;
    bool initialized;
    {
      std::lock_guard lock(state->mutex);
      initialized = state->initialized;
    }
    if (!initialized) {
      result.error = "The SDK has not been initialized.";
    } else if (outcome == SignInOutcome::Cancel) {
      result.cancelled = true;
    } else if (outcome == SignInOutcome::Error) {
      result.error = "The login failed.";
    } else {
      const bool expired = outcome == SignInOutcome::ExpiredToken;
      const auto& settings = issuer->Settings();
      const std::int64_t now = engine::CurrentTimeSource()->UtcNow().ToUnixSeconds();
      SocialAccessToken token{issuer->Issue(kProvider, settings.facebookAppId, expired), settings.testAccount.subject,
                              permissions, expired ? now - settings.tokenLifetimeSeconds : now + settings.tokenLifetimeSeconds};
      result.accessToken = token;
      std::lock_guard lock(state->mutex);
      state->token = std::move(token);
    }
    if (callback) callback(result);
    });
  };
  const TestAccount& shown = issuer_->Account();
  sheet_->Ask(SignInSheetRequest{"Facebook", shown.displayName, shown.email}, std::move(answer));
}

bool SandboxSocialService::IsLoggedIn() const {
  std::lock_guard lock(state_->mutex);
  return state_->token.has_value();
}

std::optional<SocialAccessToken> SandboxSocialService::CurrentAccessToken() const {
  std::lock_guard lock(state_->mutex);
  return state_->token;
}

void SandboxSocialService::LogAppEvent(const std::string& name, std::optional<double> valueToSum, ojson parameters) {
  ojson fields = ojson::object();
  if (valueToSum) fields["valueToSum"] = *valueToSum;
  fields["parameters"] = std::move(parameters);
  log_->Record(name, std::move(fields));
}

void SandboxSocialService::LogPurchase(double amount, const std::string& currency, ojson parameters) {
  log_->Record("purchase", ojson{{"amount", amount}, {"currency", currency}, {"parameters", std::move(parameters)}});
}

}  // namespace platform
