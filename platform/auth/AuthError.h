#pragma once
// The exception a failed authentication call faults with: a code to branch on and a message that
// never holds a token, a password or a key.
#include <stdexcept>
#include <string>

namespace platform {

enum class AuthErrorCode {
  InvalidCredential,   // forged, expired, for another audience, or a nonce that does not match
  InvalidLogin,        // unknown e-mail address or wrong password (one answer for both)
  EmailAlreadyInUse,
  InvalidEmail,
  WeakPassword,
  NetworkRequestFailed,
  TimedOut,
  Injected,
  Unavailable,
};

class AuthError : public std::runtime_error {
 public:
  AuthError(AuthErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
  AuthErrorCode Code() const { return code_; }

  static AuthError InvalidCredential() {
    return {AuthErrorCode::InvalidCredential, "The supplied auth credential is malformed or has expired."};
  }

 private:
  AuthErrorCode code_;
};

}  // namespace platform
