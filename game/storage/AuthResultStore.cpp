/*
 * Stands between the sign-in record and the LS preferences: Save seals both token fields in a
 * copy, and Load opens them again after reading. The kind and the success flag pass through
 * unchanged.
 */
#include "game/storage/AuthResultStore.h"

#include <string>

#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "platform/Services.h"

namespace {

// Sealing and opening must use the same key name; with a different one, tokens already stored
// could no longer be opened.
constexpr const char* kKeyName = "AuthResult";

std::string Seal(platform::ProtectedStorage* vault, const std::string& plain) {
  if (plain.empty() || !vault) return {};
  return vault->Seal(kKeyName, plain);
}

std::string Open(platform::ProtectedStorage* vault, const std::string& stored) {
  // Tested before the vault, so a plain record still reads when there are no platform services.
  if (!platform::ProtectedStorage::IsSealed(stored)) return stored;  // kept in plain form earlier
  if (!vault) return {};
  return vault->Open(kKeyName, stored).value_or(std::string());
}

// The pointer is not owned by the caller; Load and Save fetch it anew on each call.
platform::ProtectedStorage* Vault() {
  auto services = platform::Services::Current();
  return services ? &services->Protected() : nullptr;
}

}  // namespace

std::optional<AuthResult> AuthResultStore::Load() {
  std::optional<AuthResult> stored = LS::Get(SKe::AuthResult);
  if (!stored) return stored;
  platform::ProtectedStorage* vault = Vault();
  stored->AccessToken = Open(vault, stored->AccessToken);
  stored->SocialId = Open(vault, stored->SocialId);
  return stored;
}

void AuthResultStore::Save(const AuthResult& result) {
  platform::ProtectedStorage* vault = Vault();
  AuthResult sealed = result;
  sealed.AccessToken = Seal(vault, result.AccessToken);
  sealed.SocialId = Seal(vault, result.SocialId);
  LS::Set(SKe::AuthResult, std::optional<AuthResult>(sealed));
}
