/*
 * Maps a sign-in kind to the handler component that serves it and runs sign-ins through that
 * handler. SignIn picks its path from the stored result: a record leads to its handler's silent
 * sign-in, no record to the anonymous one. Register leads to a handler's interactive sign-in, and
 * WaitAndLogin wraps SignIn in a routine that logs a failure. Enabling starts a separate routine
 * that subscribes to authentication state changes; disabling undoes it.
 */
#include "game/services/AuthenticationService.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "game/core/AS.h"
#include "game/core/DescriptiveError.h"
#include "game/services/AnonymousAuthHandler.h"
#include "game/services/AppleAuthHandler.h"
#include "game/services/FacebookAuthHandler.h"
#include "game/services/GoogleAuthHandler.h"
#include "game/storage/AuthResultStore.h"
#include "platform/Services.h"

const std::map<AuthType, std::type_index>& AuthenticationService::handlers() {
  static const std::map<AuthType, std::type_index> table{
      {AuthType::Facebook, typeid(FacebookAuthHandler)},
      {AuthType::Google, typeid(GoogleAuthHandler)},
      {AuthType::Apple, typeid(AppleAuthHandler)},
      {AuthType::Anonymous, typeid(AnonymousAuthHandler)},
  };
  return table;
}

// The match is on the exact dynamic type, so an object of a class derived from a listed handler
// does not count. The first match in the scene's list wins.
AuthHandler* AuthenticationService::GetHandler(AuthType kind) const {
  const auto& table = handlers();
  const auto found = table.find(kind);
  if (found == table.end()) return nullptr;
  for (AuthHandler* handler : engine::FindObjectsOfType<AuthHandler>()) {
    if (std::type_index(typeid(*handler)) == found->second) return handler;
  }
  return nullptr;
}

// A plain function, not a coroutine: the catch sees only what is thrown before the task is
// returned, such as missing services. A later failure travels inside the task to whoever awaits
// it.
engine::Task<platform::AuthUser> AuthenticationService::SignInToBackendAnonymously() {
  try {
    auto services = platform::Services::Current();
    if (!services) throw std::runtime_error("No platform services to sign in with");
    return services->Auth().SignInAnonymouslyAsync();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "AuthenticationService.SignInToBackendAnonymously");
    throw;
  }
}

engine::Task<void> AuthenticationService::SignIn() {
  // Read before the first wait: the record is the one stored when the sign-in began.
  const std::optional<AuthResult> stored = AuthResultStore::Load();
  if (stored) {
    AuthHandler* handler = GetHandler(stored->LoginType);
    if (!handler) throw std::runtime_error(fmt::format("No sign-in handler for {}", EnumName(stored->LoginType)));
    co_await handler->SignIn(*stored);
  } else {
    co_await SignInToBackendAnonymously();
  }
  // Reached only when the awaited sign-in did not throw; a failure leaves the flag as it was.
  AS::IsBackendReady = true;
}

void AuthenticationService::Register(AuthType kind, AuthResultCallback callback) {
  AuthHandler* handler = GetHandler(kind);
  if (!handler) {
    DescriptiveError::Log(fmt::format("No sign-in handler for {}", EnumName(kind)), "AuthenticationService.Register");
    if (callback) callback(AuthResult{kind, {}, {}, false});
    return;
  }
  handler->Register(std::move(callback));
}

engine::Routine AuthenticationService::WaitAndLogin() {
  co_await engine::WaitForSeconds(5);
  auto task = SignIn();
  engine::WaitForTask<engine::Task<void>> signedIn(task);  // named: no temporary in the co_await
  co_await signedIn;
  // SignIn is a coroutine, so even a missing handler ends up in its task; the error is logged here
  // and the routine ends without a retry.
  if (task.IsFaulted()) DescriptiveError::Log(task.Exception(), "AuthenticationService.WaitAndLogin");
}

void AuthenticationService::DelayedLogin() { StartRoutine(WaitAndLogin()); }

void AuthenticationService::OnEnable() { listening = StartRoutine(ListenForStateChanges()); }

void AuthenticationService::OnDisable() {
  // Stopped first, so a routine still in its waits cannot subscribe after the removal below.
  StopRoutine(listening);
  try {
    if (auto services = platform::Services::Current()) services->Auth().StateChanged.Remove(stateChanged);
  } catch (...) {
  }
  stateChanged = {};
}

engine::Routine AuthenticationService::ListenForStateChanges() {
  auto loaded = WaitForGameLoad(0);
  co_await loaded;
  co_await engine::WaitForSeconds(5);
  if (auto services = platform::Services::Current()) stateChanged = services->Auth().StateChanged.Add([] {});
}
