#pragma once
// The result of the last sign-in the player chose, stored as JSON text so start-up can repeat it.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/storage/AuthType.h"

struct AuthResult {
  AuthType LoginType = AuthType::Anonymous;
  std::string AccessToken;  // empty when the kind has none
  std::string SocialId;
  bool IsSuccess = false;

  bool operator==(const AuthResult&) const = default;
};

// JSON object with the members LoginType (a number), AccessToken, SocialId, IsSuccess.
void to_json(nlohmann::json& j, const AuthResult& value);
void to_json(nlohmann::ordered_json& j, const AuthResult& value);
void from_json(const nlohmann::json& j, AuthResult& value);
void from_json(const nlohmann::ordered_json& j, AuthResult& value);
