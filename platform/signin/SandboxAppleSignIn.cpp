#include "platform/signin/SandboxAppleSignIn.h"

#include "platform/core/Crypto.h"

namespace platform {

namespace {
constexpr const char* kProvider = "apple.com";
}

SandboxAppleSignIn::SandboxAppleSignIn(std::shared_ptr<const SandboxIssuer> issuer,
                                       std::shared_ptr<DelayedDispatcher> sdkThread)
    : issuer_(std::move(issuer)), sdkThread_(std::move(sdkThread)) {}

void SandboxAppleSignIn::LoginWithAppleId(int options, std::string nonce, std::string, Success onSuccess,
                                          Failure onError) {
  Answer(false, options, std::move(nonce), std::move(onSuccess), std::move(onError));
}

void SandboxAppleSignIn::QuickLogin(std::string nonce, std::string, Success onSuccess, Failure onError) {
  Answer(true, AppleLoginNone, std::move(nonce), std::move(onSuccess), std::move(onError));
}

void SandboxAppleSignIn::Answer(bool quick, int options, std::string nonce, Success onSuccess, Failure onError) {
  const SignInOutcome scripted = script_->Next();
  const bool supported = IsCurrentPlatformSupported();
  auto answer = [=, issuer = issuer_, sdkThread = sdkThread_](bool proceed) {
    const SignInOutcome outcome = proceed ? scripted : SignInOutcome::Cancel;
    sdkThread->Schedule(issuer->Settings().sdkDelaySeconds, [=] {
    auto fail = [&](int code, const char* message) {
      if (onError) onError(AppleSignInError{code, message});
    };
    if (!supported) return fail(1000, "Sign in with Apple is not supported on this device.");
    if (quick && !issuer->IsRemembered(kProvider)) return fail(1000, "No credentials are available.");
    if (outcome == SignInOutcome::Cancel) return fail(AppleSignInError::kCanceled, "The user canceled the authorization attempt.");
    if (outcome == SignInOutcome::Error) return fail(1004, "The authorization attempt failed.");
    const TestAccount& account = issuer->Account();
    AppleIdCredential credential;
    credential.user = account.subject;
    credential.identityToken =
        issuer->Issue(kProvider, issuer->Settings().appleClientId, outcome == SignInOutcome::ExpiredToken, nonce);
    credential.authorizationCode = crypto::RandomAlphanumeric(32);
    if (options & AppleLoginIncludeFullName) credential.fullName = account.displayName;
    if (options & AppleLoginIncludeEmail) credential.email = account.email;
    issuer->SetRemembered(kProvider, true);
    if (onSuccess) onSuccess(credential);
    });
  };
  if (quick || !supported) return answer(true);
  const TestAccount& shown = issuer_->Account();
  sheet_->Ask(SignInSheetRequest{"Apple", shown.displayName, shown.email}, std::move(answer));
}

}  // namespace platform
