#pragma once
// Signs the player in to the back end: again with the stored sign-in result, or anonymously when none
// is stored. Any successful sign-in marks the back end ready (AS.IsBackendReady), so a start that was
// offline recovers when a later sign-in (WaitAndLogin) succeeds. Main thread only.
#include "engine/core/Task.h"
#include "engine/scene/Routine.h"
#include "game/core/BrindleSingleton.h"

class AuthenticationService : public BrindleSingleton<AuthenticationService> {
 public:
  AuthenticationService() = default;
  AuthenticationService(const AuthenticationService&) = default;

  // Completes when the sign-in completes; faults with its error when it fails.
  engine::Task<void> SignIn();
  // Waits 5 s, then signs in and waits (no time-out) until that ends.
  engine::Routine WaitAndLogin();
};
