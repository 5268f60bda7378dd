#include "game/setup/Authenticate.h"

#include <stdexcept>

#include "game/services/AuthenticationService.h"

// The service marks the back end ready when the sign-in completes; a fault leaves it unset.
engine::Task<GameTaskResult> Authenticate::Run() {
  auto* service = AuthenticationService::Instance();
  if (!service) throw std::runtime_error("No AuthenticationService in the scene");
  co_await service->SignIn();
  co_return GameTaskResult::Success;
}
