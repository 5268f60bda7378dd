#pragma once
// The Apple sign-in: the Apple ID login (interactive) or quick login (silent) with a hashed nonce,
// then the back end's "apple.com" sign-in with the identity token, the raw nonce and the code.
#include <string>

#include "game/services/AuthHandler.h"
#include "platform/signin/AppleSignIn.h"

class AppleAuthHandler : public AuthHandler {
 public:
  // The 64 characters a nonce is made of, in order.
  static constexpr std::string_view kNonceAlphabet =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
  static constexpr int kRawNonceLength = 32;

  AppleAuthHandler() = default;
  AppleAuthHandler(const AppleAuthHandler&) = default;

  void Register(AuthResultCallback callback) override;
  // The quick login; completes when the back end's sign-in has completed and faults when either
  // fails. Reports the result to the last Register's callback too, when one is set.
  engine::Task<void> SignIn(AuthResult last) override;

  // A nonce of `length` alphabet characters from cryptographic random bytes; bytes of 64 or more are
  // dropped. std::invalid_argument for a length of 0 or less.
  static std::string GenerateRandomString(int length);
  // The lower-case hexadecimal SHA-256 of the raw nonce's UTF-8 bytes (64 characters).
  static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

  // A failed Apple result to the last callback.
  void OnLoginError();

  // The random bytes a nonce is drawn from (tests replace them).
  static std::function<std::vector<std::uint8_t>(std::size_t)>& RandomSource();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PerformLoginWithAppleIdAndBackend();
  // The manager of the current platform services (taken again when they were replaced); none where
  // Apple sign-in is not supported.
  platform::AppleSignIn* Manager();

  // The Apple sign-in component of the platform, and its manager where Apple sign-in is supported;
  // both belong to `owner`.
  std::weak_ptr<platform::Services> owner;
  platform::AppleSignIn* signInWithApple = nullptr;
  platform::AppleSignIn* appleAuthManager = nullptr;
};
