#include "game/services/AuthenticationService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Waits.h"
#include "game/core/DescriptiveError.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "platform/Services.h"

namespace {

// The sign-in again with a stored result of a provider: the device keeps the signed-in user, so a
// kept session of that kind is used as it is; otherwise the stored token is offered again.
engine::Task<void> SignInAgain(std::shared_ptr<platform::Services> services, AuthResult stored) {
  auto& auth = services->Auth();
  if (auto user = auth.CurrentUser(); user && !user->isAnonymous) co_return;
  switch (stored.LoginType) {
    case AuthType::Facebook:
      co_await auth.SignInWithCredentialAsync(platform::Credential::Facebook(stored.AccessToken));
      co_return;
    case AuthType::Google:
      co_await auth.SignInWithCredentialAsync(platform::Credential::Google(stored.AccessToken));
      co_return;
    default:
      throw std::runtime_error(fmt::format("No kept session to sign in again as {}", EnumName(stored.LoginType)));
  }
}

}  // namespace

engine::Task<void> AuthenticationService::SignIn() {
  auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("No platform services to sign in with");
  const auto stored = LS::Get(SKe::AuthResult);
  if (stored && stored->LoginType != AuthType::Anonymous) {
    co_await SignInAgain(services, *stored);
  } else {
    co_await services->Auth().SignInAnonymouslyAsync();
  }
  AS::IsBackendReady = true;
}

engine::Routine AuthenticationService::WaitAndLogin() {
  co_await engine::WaitForSeconds(5);
  auto task = SignIn();
  engine::WaitForTask<engine::Task<void>> signedIn(task);  // named: no temporary in the co_await
  co_await signedIn;
  if (task.IsFaulted()) DescriptiveError::Log(task.Exception(), "AuthenticationService.WaitAndLogin");
}
