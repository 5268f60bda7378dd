#pragma once
// The authentication service as the game sees it: anonymous sign-in, e-mail and password accounts,
// sign-in with a provider credential (Google, Facebook, "apple.com"), the current user, sign-out and
// a state-changed event. Calls return tasks that complete or fault (AuthError) within the service's
// time-out, on a thread of the service.
//
// Concurrency: every member may be called from any thread. StateChanged is raised on the main
// thread (posted through the main-thread queue) after the current user changed.
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "platform/auth/Credential.h"

#include <optional>
#include <string>

namespace platform {

struct AuthUser {
  std::string userId;
  std::string displayName;
  std::string email;
  std::string providerId;  // "anonymous", "password", "google.com", "facebook.com", "apple.com"
  bool isAnonymous = false;
};

class AuthService {
 public:
  virtual ~AuthService() = default;

  // Keeps the current user when it is an anonymous one, else makes a new anonymous account.
  virtual engine::Task<AuthUser> SignInAnonymouslyAsync() = 0;
  virtual engine::Task<AuthUser> CreateUserWithEmailAndPasswordAsync(std::string email, std::string password) = 0;
  virtual engine::Task<AuthUser> SignInWithEmailAndPasswordAsync(std::string email, std::string password) = 0;
  virtual engine::Task<AuthUser> SignInWithCredentialAsync(Credential credential) = 0;
  virtual void SignOut() = 0;

  virtual std::optional<AuthUser> CurrentUser() const = 0;
  // The current user's id, or the empty text when nobody is signed in.
  std::string CurrentUserId() const {
    auto user = CurrentUser();
    return user ? user->userId : std::string();
  }

  engine::Event<> StateChanged;
};

}  // namespace platform
