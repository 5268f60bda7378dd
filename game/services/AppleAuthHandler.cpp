/*
 * Runs the Apple login and then the back end's sign-in as one coroutine, LoginAndSignIn, shared by
 * both entry points. Register starts it interactively and reports through the callback; SignIn
 * starts it as a quick login, reports and also faults its task on failure. Manager supplies the
 * Apple object and refreshes it when the platform services have changed.
 */
#include "game/services/AppleAuthHandler.h"

#include <stdexcept>

#include "game/core/DescriptiveError.h"
#include "platform/core/Crypto.h"

namespace {

constexpr const char* kProvider = "apple.com";

// The credential of one Apple login (the SDK answers on its own thread); faults with the SDK's error.
engine::Task<platform::AppleIdCredential> AwaitLogin(platform::AppleSignIn& apple, bool quick, const std::string& nonce) {
  // Both callbacks hold copies of the source, which share one task, so they still work after this
  // function returns. The TrySet calls let the first answer win and ignore a later one.
  engine::TaskCompletionSource<platform::AppleIdCredential> source;
  auto onSuccess = [source](const platform::AppleIdCredential& credential) mutable { source.TrySetResult(credential); };
  auto onError = [source](const platform::AppleSignInError& error) mutable {
    source.TrySetException(std::make_exception_ptr(std::runtime_error("Apple sign-in failed: " + error.message)));
  };
  const int options = platform::AppleLoginIncludeFullName | platform::AppleLoginIncludeEmail;
  if (quick) apple.QuickLogin(nonce, {}, onSuccess, onError);
  else apple.LoginWithAppleId(options, nonce, {}, onSuccess, onError);
  return source.GetTask();
}

// Login, then the back end's sign-in with that credential; the Apple result of both.
engine::Task<AuthResult> LoginAndSignIn(std::shared_ptr<platform::Services> services, platform::AppleSignIn* apple,
                                        bool quick) {
  // `services` is held by value for the whole coroutine because `apple` is a raw pointer into it
  // and must stay valid across the awaits.
  if (!apple) throw std::runtime_error("Sign in with Apple is not available on this platform");
  // Apple receives only the hash, while the back end receives the raw nonce and can compare its
  // hash with the one in the identity token. Both calls must therefore use the same `rawNonce`.
  const std::string rawNonce = AppleAuthHandler::GenerateRandomString(AppleAuthHandler::kRawNonceLength);
  const platform::AppleIdCredential credential =
      co_await AwaitLogin(*apple, quick, AppleAuthHandler::GenerateSHA256NonceFromRawNonce(rawNonce));
  co_await services->Auth().SignInWithCredentialAsync(
      platform::Credential::OAuth(kProvider, credential.identityToken, rawNonce, credential.authorizationCode));
  co_return AuthResult{AuthType::Apple, credential.identityToken, rawNonce, true};
}

}  // namespace

std::function<std::vector<std::uint8_t>(std::size_t)>& AppleAuthHandler::RandomSource() {
  static std::function<std::vector<std::uint8_t>(std::size_t)> source = [](std::size_t count) {
    return platform::crypto::RandomBytes(count);
  };
  return source;
}

void AppleAuthHandler::Awake() {
  auto services = platform::Services::Current();
  owner = services;
  signInWithApple = services ? &services->Apple() : nullptr;
}

void AppleAuthHandler::Start() {
  AuthHandler::Start();
  // Depends on Awake having set `signInWithApple`; the manager stays null where the platform lacks
  // support.
  appleAuthManager = signInWithApple && signInWithApple->IsCurrentPlatformSupported() ? signInWithApple : nullptr;
}

platform::AppleSignIn* AppleAuthHandler::Manager() {
  auto current = platform::Services::Current();
  // The weak owner reveals replaced services: once they are gone, lock() gives null and differs
  // from any current ones. Awake must run before Start, which reads the pointer Awake sets. With
  // no current services the answer is null, whatever pointer is still stored.
  if (current != owner.lock()) {
    Awake();
    Start();
  }
  return current ? appleAuthManager : nullptr;
}

std::string AppleAuthHandler::GenerateRandomString(int length) {
  if (length <= 0) throw std::invalid_argument("Expected nonce to have positive length");
  std::string result;
  result.reserve(static_cast<std::size_t>(length));
  while (result.size() < static_cast<std::size_t>(length)) {
    // Only 64 of the 256 byte values are accepted, about 4 in a batch of 16, so a nonce of 32
    // takes around 8 batches. The loop ends only at full length, so a replaced source must keep
    // yielding bytes below 64.
    for (std::uint8_t byte : RandomSource()(16)) {
      if (result.size() == static_cast<std::size_t>(length)) break;
      if (byte < kNonceAlphabet.size()) result.push_back(kNonceAlphabet[byte]);
    }
  }
  return result;
}

std::string AppleAuthHandler::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
  return platform::crypto::Sha256Hex(rawNonce);
}

void AppleAuthHandler::Register(AuthResultCallback callback) {
  resultHandler = std::move(callback);
  PerformLoginWithAppleIdAndBackend();
}

void AppleAuthHandler::PerformLoginWithAppleIdAndBackend() {
  // Copied so that a later Register cannot redirect this login's result to its own callback.
  AuthResultCallback callback = resultHandler;
  try {
    LoginAndSignIn(RequireServices(), Manager(), false).ContinueWith([callback](const engine::Task<AuthResult>& done) {
      Report(callback, done.IsCompletedSuccessfully() ? done.Result() : Failed(AuthType::Apple));
    });
  } catch (...) {
    // Reached when starting fails, for example when RequireServices throws before the coroutine
    // exists. Failures inside the coroutine arrive in the continuation above.
    DescriptiveError::Log(std::current_exception(), "AppleAuthHandler.PerformLoginWithAppleIdAndBackend");
    Report(callback, Failed(AuthType::Apple));
  }
}

engine::Task<void> AppleAuthHandler::SignIn(AuthResult) {
  const AuthResultCallback callback = resultHandler;
  AuthResult result = Failed(AuthType::Apple);
  std::exception_ptr error;
  try {
    result = co_await LoginAndSignIn(RequireServices(), Manager(), true);
  } catch (...) {
    // Kept until after the report, so the callback hears of the failure before the task faults
    // with the same error.
    error = std::current_exception();
  }
  Report(callback, result);
  if (error) std::rethrow_exception(error);
}

void AppleAuthHandler::OnLoginError() { Report(resultHandler, Failed(AuthType::Apple)); }
