#pragma once
// The Google sign-in SDK as the sign-in handler uses it: a configuration requesting an ID token for
// the web client id, interactive and silent sign-in, sign-out and disconnect. The tasks end on the
// SDK's thread; a cancelled sign-in ends cancelled, a failed one faults with SignInError.
#include "engine/core/Task.h"

#include <string>

namespace platform {

struct GoogleSignInConfiguration {
  bool requestIdToken = false;
  std::string webClientId;
};

struct GoogleSignInUser {
  std::string userId;
  std::string displayName;
  std::string email;
  std::string idToken;  // empty unless the configuration asked for one
};

class GoogleSignIn {
 public:
  virtual ~GoogleSignIn() = default;
  virtual void Configure(GoogleSignInConfiguration configuration) = 0;
  virtual bool IsConfigured() const = 0;
  virtual engine::Task<GoogleSignInUser> SignIn() = 0;
  // Succeeds only while an account is signed in on this device (after an interactive sign-in).
  virtual engine::Task<GoogleSignInUser> SignInSilently() = 0;
  virtual void SignOut() = 0;
  virtual void Disconnect() = 0;
};

}  // namespace platform
