/*
 * Takes a player from the Facebook login to a back-end sign-in and reports the outcome through a
 * callback. Register stores the callback, InitAndRegister brings up the SDK if needed, CreateAuth
 * opens the login, and AuthCallback exchanges the access token for a sign-in. SDK answers are
 * posted to the main thread before they touch the services. SignIn is the separate path that
 * reuses a token from an earlier result.
 */
#include "game/services/FacebookAuthHandler.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "game/core/DescriptiveError.h"

namespace {
const std::vector<std::string> kReadPermissions{"email"};
}

void FacebookAuthHandler::Awake() {
  auto services = platform::Services::Current();
  if (!services) return;
  platform::SocialService& social = services->Social();
  if (social.IsInitialized()) return social.ActivateApp();
  std::weak_ptr<platform::Services> weak = services;
  social.Init(
      [weak] {
        // On the main thread: the services are never held (and so never let go) on the SDK's thread.
        engine::MainThreadQueue::Post([weak] {
          auto services = weak.lock();
          if (!services) return;
          if (services->Social().IsInitialized()) services->Social().ActivateApp();
          else engine::Log::Error("Failed to Initialize the Facebook SDK");
        });
      },
      &FacebookAuthHandler::OnHideGame);
}

void FacebookAuthHandler::OnHideGame(bool gameShown) {
  // Posted to the main thread before the time scale changes: 0 while the game is hidden, 1 once it
  // is shown again.
  engine::MainThreadQueue::Post([gameShown] { engine::Time::SetTimeScale(gameShown ? 1.f : 0.f); });
}

void FacebookAuthHandler::Register(AuthResultCallback callback) {
  // Must be set before InitAndRegister, which copies it into the callbacks it hands on.
  resultHandler = std::move(callback);
  InitAndRegister();
}

void FacebookAuthHandler::InitAndRegister() {
  // Covers only what is thrown during these calls. The posted lambdas run later, outside this try,
  // so they report their own failures.
  try {
    auto services = RequireServices();
    platform::SocialService& social = services->Social();
    if (social.IsInitialized()) {
      social.ActivateApp();
      return CreateAuth();
    }
    engine::Ref<FacebookAuthHandler> self(this);
    // A copy of the callback lets the failure be reported even when this handler no longer exists
    // once the SDK answers.
    const AuthResultCallback callback = resultHandler;
    std::weak_ptr<platform::Services> weak = services;
    social.Init(
        [self, callback, weak] {
          engine::MainThreadQueue::Post([self, callback, weak] {
            auto services = weak.lock();
            // Services gone, SDK not initialized and handler gone all end the same way: the caller
            // gets a failed result instead of waiting for an answer.
            if (!services || !services->Social().IsInitialized() || !self) return Report(callback, Failed(AuthType::Facebook));
            services->Social().ActivateApp();
            self->CreateAuth();
          });
        },
        &FacebookAuthHandler::OnHideGame);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "FacebookAuthHandler.InitAndRegister");
    Report(resultHandler, Failed(AuthType::Facebook));
  }
}

void FacebookAuthHandler::ActivateAndLoginToFacebook() {
  if (auto services = platform::Services::Current()) services->Social().ActivateApp();
  CreateAuth();
}

void FacebookAuthHandler::CreateAuth() {
  // Copied so that this login reports to the callback it started with, even if a later Register
  // replaces resultHandler.
  const AuthResultCallback callback = resultHandler;
  try {
    auto services = RequireServices();
    std::weak_ptr<platform::Services> weak = services;
    services->Social().LogInWithReadPermissions(kReadPermissions, [weak, callback](const platform::SocialLoginResult& login) {
      // The login answers on the SDK's thread; the back-end sign-in and the report start on the main one.
      engine::MainThreadQueue::Post([weak, callback, login] {
        auto services = weak.lock();
        if (!services) return Report(callback, Failed(AuthType::Facebook));
        AuthCallback(services, login, callback);
      });
    });
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "FacebookAuthHandler.CreateAuth");
    Report(callback, Failed(AuthType::Facebook));
  }
}

// Static, with its parameters taken by value: the coroutine keeps its own services, login and
// callback across the await, after the lambda that started it has ended.
engine::Task<void> FacebookAuthHandler::AuthCallback(std::shared_ptr<platform::Services> services,
                                                     platform::SocialLoginResult login, AuthResultCallback callback) {
  AuthResult result = Failed(AuthType::Facebook);
  // A login counts only when it was not cancelled, carries no error and has a token, which is
  // dereferenced below.
  const bool loggedIn = !login.cancelled && login.error.empty() && login.accessToken;
  if (loggedIn) {
    result.AccessToken = login.accessToken->tokenString;
    result.SocialId = login.accessToken->userId;
    try {
      co_await services->Auth().SignInWithCredentialAsync(platform::Credential::Facebook(result.AccessToken));
      result.IsSuccess = true;
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), "FacebookAuthHandler.AuthCallback");
    }
  }
  // The token and user id were filled in before the sign-in. If it threw, this discards them so
  // that a failed result carries neither.
  if (!result.IsSuccess) result = Failed(AuthType::Facebook);
  Report(callback, result);
}

engine::Task<void> FacebookAuthHandler::SignIn(AuthResult last) {
  auto services = RequireServices();
  // Nothing is caught or reported here; the outcome is the task itself.
  co_await services->Auth().SignInWithCredentialAsync(platform::Credential::Facebook(last.AccessToken));
}
