#pragma once
// The Google sign-in: the Google sign-in SDK asked for an ID token for the web client id (a setting),
// then the back end's sign-in with that ID token. Every interactive sign-in first signs out of and
// disconnects the SDK, so the player may pick another account.
#include <string>

#include "engine/scene/Routine.h"
#include "game/services/AuthHandler.h"
#include "platform/signin/GoogleSignIn.h"

class GoogleAuthHandler : public AuthHandler {
 public:
  GoogleAuthHandler() = default;
  GoogleAuthHandler(const GoogleAuthHandler&) = default;

  void Register(AuthResultCallback callback) override;
  // The silent sign-in, then the back end's; faults when either fails (the error also goes to the
  // crash reporter). Reports to nobody.
  engine::Task<void> SignIn(AuthResult last) override;

  // Scene data: the web client id of the sign-in configuration; the platform setting
  // "googleWebClientId" when empty.
  std::string webClientId;

 private:
  // Sets the configuration once per process, before the first sign-in.
  void Configure(platform::GoogleSignIn& google);
  // Finishes the interactive sign-in a second after the SDK answered.
  engine::Routine DoIt(engine::Task<platform::GoogleSignInUser> signIn, AuthResultCallback callback);
};
