#pragma once
// Keeps the result of the last sign-in under "AuthResult" with its credentials sealed: the token
// fields are encrypted with the "AuthResult" key of the device's protected storage, so the
// preference store never holds a usable token. A record stored earlier in plain form still reads.
// Main thread only (as LS).
#include <optional>

#include "game/storage/AuthResult.h"

class AuthResultStore {
 public:
  AuthResultStore() = delete;

  // The stored record with its tokens opened; none when nothing is stored. A token that cannot be
  // opened (another device's key, altered text) reads as empty.
  static std::optional<AuthResult> Load();
  // Stores the record with its non-empty tokens sealed. Without protected storage (no platform
  // services) the tokens are left out rather than kept in the clear.
  static void Save(const AuthResult& result);
};
