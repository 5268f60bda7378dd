#pragma once
// The anonymous sign-in: the player plays without an account of a provider. The sign-in popup
// records the anonymous choice itself, so Register only keeps the callback.
#include "game/services/AuthHandler.h"

class AnonymousAuthHandler : public AuthHandler {
 public:
  AnonymousAuthHandler() = default;
  AnonymousAuthHandler(const AnonymousAuthHandler&) = default;

  void Register(AuthResultCallback callback) override;
  // Keeps the last callback.
  void Register() {}
  // The anonymous sign-in of the authentication service; its error faults the task.
  engine::Task<void> SignIn(AuthResult last) override;
};
