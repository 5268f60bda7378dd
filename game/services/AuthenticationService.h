#pragma once
// Signs the player in to the back end. At start-up it repeats the sign-in of the stored kind through
// that kind's handler, or signs in anonymously when nothing is stored; the sign-in popup's provider
// buttons run a handler's interactive sign-in; a failed picture download signs in again 5 s later.
// Any successful sign-in marks the back end ready (AS.IsBackendReady), so a start that was offline
// recovers when a later sign-in succeeds. Main thread only.
#include <functional>
#include <map>
#include <typeindex>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "game/core/BrindleSingleton.h"
#include "game/services/AuthHandler.h"
#include "game/storage/AuthType.h"

class AuthenticationService : public BrindleSingleton<AuthenticationService> {
 public:
  AuthenticationService() = default;
  AuthenticationService(const AuthenticationService&) = default;

  // The handler component type of each sign-in kind (Email has none).
  static const std::map<AuthType, std::type_index>& handlers();

  // The start-up sign-in: the stored kind's silent sign-in, or the anonymous one when nothing is
  // stored. Completes when it completes (and marks the back end ready); faults with its error.
  engine::Task<void> SignIn();
  // The interactive sign-in of one kind; the callback hears one result, on the main thread (a
  // failed one at once when the scene has no handler of that kind).
  void Register(AuthType kind, AuthResultCallback callback);
  // Waits 5 s, then signs in and waits (no time-out) until that ends.
  engine::Routine WaitAndLogin();
  void DelayedLogin();
  // The handler of that kind in the scene; none when the kind has none or the scene lacks it.
  AuthHandler* GetHandler(AuthType kind) const;
  // The anonymous sign-in of the authentication service.
  static engine::Task<platform::AuthUser> SignInToBackendAnonymously();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ListenForStateChanges();

  engine::RoutineHandle listening;
  engine::EventHandle stateChanged;
};
