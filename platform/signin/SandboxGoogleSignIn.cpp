#include "platform/signin/SandboxGoogleSignIn.h"

#include "platform/signin/SignInError.h"

namespace platform {

namespace {
constexpr const char* kProvider = "google.com";
}

SandboxGoogleSignIn::SandboxGoogleSignIn(std::shared_ptr<const SandboxIssuer> issuer,
                                         std::shared_ptr<DelayedDispatcher> sdkThread)
    : issuer_(std::move(issuer)), sdkThread_(std::move(sdkThread)) {}

void SandboxGoogleSignIn::Configure(GoogleSignInConfiguration configuration) {
  std::lock_guard lock(mutex_);
  configuration_ = std::move(configuration);
}

bool SandboxGoogleSignIn::IsConfigured() const {
  std::lock_guard lock(mutex_);
  return configuration_.has_value();
}

int SandboxGoogleSignIn::SignOutCount() const {
  std::lock_guard lock(mutex_);
  return signOuts_;
}

void SandboxGoogleSignIn::SignOut() {
  {
    std::lock_guard lock(mutex_);
    ++signOuts_;
  }
  issuer_->SetRemembered(kProvider, false);
}

void SandboxGoogleSignIn::Disconnect() { SignOut(); }

engine::Task<GoogleSignInUser> SandboxGoogleSignIn::SignIn() { return Start(false); }

engine::Task<GoogleSignInUser> SandboxGoogleSignIn::SignInSilently() { return Start(true); }

engine::Task<GoogleSignInUser> SandboxGoogleSignIn::Start(bool silent) {
  engine::TaskCompletionSource<GoogleSignInUser> source;
  std::optional<GoogleSignInConfiguration> configuration;
  {
    std::lock_guard lock(mutex_);
    configuration = configuration_;
  }
  const SignInOutcome scripted = script_->Next();
  const TestAccount& shown = issuer_->Account();
  auto answer = [source, issuer = issuer_, sdkThread = sdkThread_, configuration, scripted, silent](bool proceed) mutable {
    const SignInOutcome outcome = proceed ? scripted : SignInOutcome::Cancel;
    sdkThread->Schedule(
      issuer->Settings().sdkDelaySeconds,
      [source, issuer, configuration, outcome, silent]() mutable {
        if (!configuration) {
          source.TrySetException(std::make_exception_ptr(SignInError(10, "Google sign-in is not configured.")));
          return;
        }
        if (silent && !issuer->IsRemembered(kProvider)) {
          source.TrySetException(std::make_exception_ptr(SignInError(4, "Sign-in required.")));
          return;
        }
        switch (outcome) {
          case SignInOutcome::Cancel: source.TrySetCanceled(); return;
          case SignInOutcome::Error:
            source.TrySetException(std::make_exception_ptr(SignInError(8, "An internal error occurred.")));
            return;
          case SignInOutcome::Success:
          case SignInOutcome::ExpiredToken: break;
        }
        const TestAccount& account = issuer->Account();
        GoogleSignInUser user{account.subject, account.displayName, account.email, {}};
        if (configuration->requestIdToken) {
          user.idToken = issuer->Issue(kProvider, configuration->webClientId, outcome == SignInOutcome::ExpiredToken);
        }
        issuer->SetRemembered(kProvider, true);
        source.TrySetResult(std::move(user));
      },
      [source]() mutable { source.TrySetCanceled(); });
  };
  if (silent) answer(true);
  else sheet_->Ask(SignInSheetRequest{"Google", shown.displayName, shown.email}, std::move(answer));
  return source.GetTask();
}

}  // namespace platform
