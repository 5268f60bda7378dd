#pragma once
// Start-up task: asks for ad consent (when the remote switch "UMPOn" is on) and reaches the terms
// milestone; its routine waits for the consent service's answer, at most ConsentWaitSeconds.
#include <memory>
#include <optional>

#include "game/setup/GameTask.h"
#include "platform/consent/ConsentService.h"

class UserConsentTask : public GameTask {
 public:
  UserConsentTask() : GameTask(5) {}
  engine::Task<GameTaskResult> Run() override;
  engine::Routine RunRoutine() override;
  const char* Name() const override { return "UserConsentTask"; }

  void RequestConsent();
  void OnConsentInfoUpdated(const std::optional<platform::ConsentFormError>& error);
  bool ShouldContinue() const { return *shouldContinue; }

  // A consent service that never answers holds the start-up no longer than this.
  static constexpr float ConsentWaitSeconds = 10;

 private:
  // Shared with the service's callbacks, which may arrive after this task is gone.
  std::shared_ptr<bool> shouldContinue = std::make_shared<bool>(false);
};
