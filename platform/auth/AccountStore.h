#pragma once
// The accounts of the embedded authentication service, kept in "accounts.json" in the server
// folder (readable by the owner only): users by id, e-mail logins with salted PBKDF2-HMAC-SHA256
// password hashes (never the password), and provider subjects, each mapped to one stable user id.
//
// Concurrency: every member may be called from any thread and from several processes sharing the
// server folder; each call reads and replaces the file under the folder's accounts lock.
#include "platform/auth/ProviderTokens.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct AccountRecord {
  std::string userId;
  std::string displayName;
  std::string email;
  std::string providerId;  // "anonymous", "password", "google.com", "facebook.com", "apple.com"
  bool isAnonymous = false;
};

class AccountStore {
 public:
  AccountStore(std::filesystem::path serverDir, int passwordHashIterations);

  AccountRecord CreateAnonymous();
  // Throws AuthError: InvalidEmail, WeakPassword (under 6 characters), EmailAlreadyInUse.
  AccountRecord CreateWithEmail(const std::string& email, const std::string& password);
  // Throws AuthError (InvalidLogin) for an unknown address or a wrong password.
  AccountRecord SignInWithEmail(const std::string& email, const std::string& password);
  // The account of a provider subject, made on its first sign-in.
  AccountRecord SignInWithProvider(const ProviderIdentity& identity);
  std::optional<AccountRecord> Find(const std::string& userId);

 private:
  template <typename F>
  auto Update(F&& change);

  std::filesystem::path file_;
  std::filesystem::path lock_;
  int iterations_;
};

}  // namespace platform
