/*
 * Converts a Score to and from JSON for both nlohmann object types, sorted and insertion-ordered.
 * The four overloads hand over to one writer and one reader template, so both types share the same
 * member names and the same leniency.
 */
#include "game/storage/Score.h"

#include "game/storage/StoredJson.h"

namespace {
template <class J>
void Write(J& j, const Score& v) {
  j = J::object();
  j["UserName"] = v.UserName;
  j["UserId"] = v.UserId;
  j["Points"] = v.Points;
  j["Order"] = v.Order;
  j["AvatarId"] = v.AvatarId;
  j["LeaderBoardId"] = v.LeaderBoardId;
  j["IB"] = v.IB;
}

template <class J>
void Read(const J& j, Score& v) {
  using stored_json::ReadField;
  stored_json::RequireObject(j, "Score");
  // Fields are read into a local Score and moved out at the end, so a member of the wrong type
  // throws while the caller's value is still unchanged.
  Score r;
  ReadField(j, "UserName", r.UserName);
  ReadField(j, "UserId", r.UserId);
  ReadField(j, "Points", r.Points);
  ReadField(j, "Order", r.Order);
  ReadField(j, "AvatarId", r.AvatarId);
  ReadField(j, "LeaderBoardId", r.LeaderBoardId);
  ReadField(j, "IB", r.IB);
  v = std::move(r);
}
}  // namespace

void to_json(nlohmann::json& j, const Score& value) { Write(j, value); }
void to_json(nlohmann::ordered_json& j, const Score& value) { Write(j, value); }
void from_json(const nlohmann::json& j, Score& value) { Read(j, value); }
void from_json(const nlohmann::ordered_json& j, Score& value) { Read(j, value); }
