#include "game/setup/UserConsentTask.h"

#include "engine/core/Log.h"
#include "game/config/Config.h"
#include "game/core/PolledWait.h"
#include "game/storage/LS.h"
#include "platform/Services.h"

namespace {
void LogConsentError(const platform::ConsentFormError& error) {
  engine::Log::Error("Message:{} ErrorCode:{}", error.message, error.errorCode);
}

// The consent information's answer: on success the form (when one is due), whose dismissal ends the
// flow; on an error the flow ends at once. `flag` outlives the task if the answer comes late.
void InfoUpdated(const std::shared_ptr<bool>& flag, const std::optional<platform::ConsentFormError>& error) {
  auto services = platform::Services::Current();
  if (error || !services) {
    if (error) LogConsentError(*error);
    *flag = true;
    return;
  }
  services->Consent().LoadAndShowConsentFormIfRequired([flag](const std::optional<platform::ConsentFormError>& formError) {
    *flag = true;
    if (formError) LogConsentError(*formError);
    else engine::Log::Info("Consent retrieved");
  });
}
}  // namespace

engine::Task<GameTaskResult> UserConsentTask::Run() { return engine::Task<GameTaskResult>::FromResult(GameTaskResult::Success); }

engine::Routine UserConsentTask::RunRoutine() {
  if (!Config::UMPOn()) co_return;
  RequestConsent();
  LS::Milestone(Milestone::TermsAndConditionsAccepted);
  // The answer normally comes within a few frames; a service that never answers must not keep the
  // player on the loading screen for good.
  // A named condition and wait: a lambda owning captures inside a co_await expression is destroyed
  // twice by this compiler (see engine/scene/Waits.h).
  auto flag = shouldContinue;
  auto isAnswered = [flag] { return *flag; };
  PolledWait answered(isAnswered, ConsentWaitSeconds);
  co_await answered;
  if (!*flag) engine::Log::Warning("No consent answer within {} s; the start-up goes on", ConsentWaitSeconds);
}

void UserConsentTask::RequestConsent() {
  auto services = platform::Services::Current();
  if (!services) {
    engine::Log::Warning("No consent service; the start-up goes on without consent");
    *shouldContinue = true;
    return;
  }
  platform::ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  auto flag = shouldContinue;
  services->Consent().RequestConsentInfoUpdate(parameters, [flag](const std::optional<platform::ConsentFormError>& error) {
    InfoUpdated(flag, error);
  });
}

void UserConsentTask::OnConsentInfoUpdated(const std::optional<platform::ConsentFormError>& error) {
  InfoUpdated(shouldContinue, error);
}
