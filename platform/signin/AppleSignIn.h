#pragma once
// The Apple sign-in SDK as the sign-in handler uses it: a support check, login with the Apple ID
// (options, the hashed nonce, a state) and quick login. Results arrive through the callbacks, on
// the SDK's thread; a cancelled login arrives as an error with code 1001.
#include <functional>
#include <string>

namespace platform {

enum AppleLoginOptions : int { AppleLoginNone = 0, AppleLoginIncludeFullName = 1, AppleLoginIncludeEmail = 2 };

struct AppleIdCredential {
  std::string user;
  std::string identityToken;      // UTF-8 text of the token bytes
  std::string authorizationCode;  // UTF-8 text of the code bytes
  std::string fullName;           // given only when asked for
  std::string email;              // given only when asked for
};

struct AppleSignInError {
  int code = 0;
  std::string message;
  static constexpr int kCanceled = 1001;
};

class AppleSignIn {
 public:
  using Success = std::function<void(const AppleIdCredential&)>;
  using Failure = std::function<void(const AppleSignInError&)>;

  virtual ~AppleSignIn() = default;
  virtual bool IsCurrentPlatformSupported() const = 0;
  virtual void LoginWithAppleId(int options, std::string nonce, std::string state, Success onSuccess,
                                Failure onError) = 0;
  // Succeeds only while an Apple ID is signed in on this device (after a login).
  virtual void QuickLogin(std::string nonce, std::string state, Success onSuccess, Failure onError) = 0;
};

}  // namespace platform
