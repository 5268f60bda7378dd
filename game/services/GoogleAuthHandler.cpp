/*
 * Exchanges a Google ID token for a back-end sign-in, either interactively with the outcome given
 * to a callback, or silently with the outcome carried by the returned task. The interactive path
 * starts the SDK's sign-in, moves its answer to the main thread and finishes there in a routine.
 * Its failures become a failed result for the callback, whereas the silent path throws them to its
 * caller.
 */
#include "game/services/GoogleAuthHandler.h"

#include <stdexcept>

#include "engine/core/MainThreadQueue.h"
#include "engine/scene/Waits.h"
#include "game/core/DescriptiveError.h"

void GoogleAuthHandler::Configure(platform::GoogleSignIn& google) {
  if (google.IsConfigured()) return;
  auto services = platform::Services::Current();
  std::string clientId = webClientId;
  // The scene's id wins; the platform setting is read only when that one is empty.
  if (clientId.empty() && services) clientId = services->Settings().googleWebClientId;
  google.Configure(platform::GoogleSignInConfiguration{true, std::move(clientId)});
}

void GoogleAuthHandler::Register(AuthResultCallback callback) {
  resultHandler = std::move(callback);
  // The closures below hold this copy, so a later Register that replaces resultHandler cannot
  // redirect the answer of this attempt.
  const AuthResultCallback report = resultHandler;
  try {
    auto services = RequireServices();
    platform::GoogleSignIn& google = services->Google();
    Configure(google);
    // A fresh account choice every time, also for the account used before.
    try {
      // Signing out is only preparation, so an error here is swallowed and must not stop the new
      // sign-in. The same goes for the disconnect.
      google.SignOut();
    } catch (...) {
    }
    try {
      google.Disconnect();
    } catch (...) {
    }
    engine::Ref<GoogleAuthHandler> self(this);
    auto signIn = google.SignIn();
    signIn.ContinueWith([self, signIn, report](const engine::Task<platform::GoogleSignInUser>&) {
      engine::MainThreadQueue::Post([self, signIn, report] {
        // The object may have been destroyed or deactivated while the player was choosing an
        // account. No routine is started on it then, but the caller still gets a failed result.
        if (!self || !self->gameObject().activeInHierarchy()) return Report(report, Failed(AuthType::Google));
        self->StartRoutine(self->DoIt(signIn, report));
      });
    });
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GoogleAuthHandler.Register");
    Report(report, Failed(AuthType::Google));
  }
}

engine::Routine GoogleAuthHandler::DoIt(engine::Task<platform::GoogleSignInUser> signIn, AuthResultCallback callback) {
  co_await engine::WaitForSeconds(1);
  AuthResult result = Failed(AuthType::Google);
  engine::Task<platform::GoogleSignInUser> done = signIn;
  // A failed or cancelled SDK sign-in, or an empty token, skips the back end and leaves the failed
  // result set above, so the callback is called either way.
  if (done.IsCompletedSuccessfully() && !done.Result().idToken.empty()) {
    const std::string idToken = done.Result().idToken;
    auto backend = RequireServices()->Auth().SignInWithCredentialAsync(platform::Credential::Google(idToken));
    engine::WaitForTask<engine::Task<platform::AuthUser>> signedIn(backend);
    co_await signedIn;
    if (backend.IsCompletedSuccessfully()) result = AuthResult{AuthType::Google, {}, idToken, true};
    else DescriptiveError::Log(backend.Exception(), "GoogleAuthHandler.DoIt");
  }
  Report(callback, result);
}

engine::Task<void> GoogleAuthHandler::SignIn(AuthResult) {
  try {
    auto services = RequireServices();
    platform::GoogleSignIn& google = services->Google();
    Configure(google);
    const platform::GoogleSignInUser user = co_await google.SignInSilently();
    co_await services->Auth().SignInWithCredentialAsync(platform::Credential::Google(user.idToken));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GoogleAuthHandler.SignIn");
    // Logging alone would make the task look successful; the rethrow lets the awaiting caller see
    // the failure.
    throw;
  }
}
