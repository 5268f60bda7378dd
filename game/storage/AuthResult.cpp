/*
 * Converts the sign-in record to and from JSON through one pair of templates, so the plain and the
 * ordered nlohmann types get the same members.
 */
#include "game/storage/AuthResult.h"

#include "game/storage/StoredJson.h"

namespace {
template <class J>
void Write(J& j, const AuthResult& v) {
  j = J::object();
  j["LoginType"] = static_cast<std::int32_t>(v.LoginType);
  j["AccessToken"] = v.AccessToken;
  j["SocialId"] = v.SocialId;
  j["IsSuccess"] = v.IsSuccess;
}

// Fills a local record and moves it into v last, so an exception part-way leaves the caller's
// value unchanged.
template <class J>
void Read(const J& j, AuthResult& v) {
  using stored_json::ReadField;
  stored_json::RequireObject(j, "AuthResult");
  AuthResult r;
  std::int32_t type = 0;
  ReadField(j, "LoginType", type);
  // Any number is kept as read; 7, for example, becomes a value for which EnumName gives the empty
  // text.
  r.LoginType = static_cast<AuthType>(type);
  ReadField(j, "AccessToken", r.AccessToken);
  ReadField(j, "SocialId", r.SocialId);
  ReadField(j, "IsSuccess", r.IsSuccess);
  v = std::move(r);
}
}  // namespace

void to_json(nlohmann::json& j, const AuthResult& value) { Write(j, value); }
void to_json(nlohmann::ordered_json& j, const AuthResult& value) { Write(j, value); }
void from_json(const nlohmann::json& j, AuthResult& value) { Read(j, value); }
void from_json(const nlohmann::ordered_json& j, AuthResult& value) { Read(j, value); }
