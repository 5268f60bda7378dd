/*
 * Starts attribution before handing it the stored user id, finishes synchronously, and reports
 * Success even when there are no platform services.
 */
#include "game/setup/InitializeAttribution.h"

#include "game/storage/LSh.h"
#include "platform/Services.h"

engine::Task<GameTaskResult> InitializeAttribution::Run() {
  if (auto services = platform::Services::Current()) {
    services->Attribution().Start();
    services->Attribution().SetCustomerUserId(LSh::UserId());
  }
  return engine::Task<GameTaskResult>::FromResult(GameTaskResult::Success);
}
