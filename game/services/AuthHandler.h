#pragma once
// Base of the sign-in handlers, one component per sign-in kind: the interactive sign-in the sign-in
// popup starts (Register, one result per call, always on the main thread) and the silent sign-in of
// start-up with the stored record (SignIn, a task that faults when the player is not signed in).
#include <functional>
#include <memory>

#include "engine/core/Task.h"
#include "game/core/BrindleBehaviour.h"
#include "game/storage/AuthResult.h"
#include "platform/Services.h"

using AuthResultCallback = std::function<void(const AuthResult&)>;

class AuthHandler : public BrindleBehaviour {
 public:
  virtual void Register(AuthResultCallback callback) = 0;
  virtual engine::Task<void> SignIn(AuthResult last) = 0;

 protected:
  AuthHandler() = default;
  AuthHandler(const AuthHandler&) = default;

  // Hands the result to `callback` on the main thread (at once when already there); no callback,
  // no report.
  static void Report(const AuthResultCallback& callback, AuthResult result);
  static AuthResult Failed(AuthType kind) { return AuthResult{kind, {}, {}, false}; }
  // The process's platform services; throws when none are set up.
  static std::shared_ptr<platform::Services> RequireServices();

  // The callback of the last Register; none until then.
  AuthResultCallback resultHandler;
};
