#include "game/setup/Authenticate.h"

#include <stdexcept>

#include "game/services/AuthenticationService.h"
#include "game/core/AS.h"

engine::Task<GameTaskResult> Authenticate::Run() {
  auto* service = AuthenticationService::Instance();
  if (!service) throw std::runtime_error("No AuthenticationService in the scene");
  co_await service->SignIn();
  AS::IsBackendReady = true;
  co_return GameTaskResult::Success;
}
