#pragma once
// The Facebook sign-in through the social network SDK: login with the "email" read permission, then
// the back end's sign-in with the access token. A cancelled or failed login reports a failure and
// leaves the stored sign-in record as it is (the player keeps the account they had).
#include "game/services/AuthHandler.h"
#include "platform/social/SocialService.h"

class FacebookAuthHandler : public AuthHandler {
 public:
  FacebookAuthHandler() = default;
  FacebookAuthHandler(const FacebookAuthHandler&) = default;

  void Register(AuthResultCallback callback) override;
  // The back end's sign-in with the stored access token; its error faults the task.
  engine::Task<void> SignIn(AuthResult last) override;

  // Activation, then the login.
  void ActivateAndLoginToFacebook();

 protected:
  void Awake() override;

 private:
  void InitAndRegister();
  void CreateAuth();
  // The game's clock stops while the social network's screen hides the game.
  static void OnHideGame(bool gameShown);
  static engine::Task<void> AuthCallback(std::shared_ptr<platform::Services> services, platform::SocialLoginResult login,
                                         AuthResultCallback callback);
};
