/*
 * Converts the rating record to and from JSON, with one pair of templates serving both the sorted
 * and the insertion-ordered nlohmann types, and derives a board entry from it.
 */
#include "game/storage/PlayerScore.h"

#include "game/storage/LSh.h"
#include "game/storage/StoredJson.h"

namespace {
template <class J>
void Write(J& j, const PlayerScore& v) {
  j = J::object();
  j["RatingOrder"] = v.RatingOrder;
  j["IsBot"] = v.IsBot;
  j["UserName"] = v.UserName;
  j["UserId"] = v.UserId;
  j["GamesWon"] = v.GamesWon;
  j["ScoreBoardId"] = v.ScoreBoardId;
  j["AvatarId"] = v.AvatarId;
  j["BanReason"] = static_cast<std::int32_t>(v.BanReason);
}

template <class J>
void Read(const J& j, PlayerScore& v) {
  using stored_json::ReadField;
  stored_json::RequireObject(j, "PlayerScore");
  // Fields are gathered in r and moved to v only at the end, so an exception halfway leaves the
  // caller's record as it was.
  PlayerScore r;
  ReadField(j, "RatingOrder", r.RatingOrder);
  ReadField(j, "IsBot", r.IsBot);
  ReadField(j, "UserName", r.UserName);
  ReadField(j, "UserId", r.UserId);
  ReadField(j, "GamesWon", r.GamesWon);
  ReadField(j, "ScoreBoardId", r.ScoreBoardId);
  ReadField(j, "AvatarId", r.AvatarId);
  std::int32_t ban = 0;
  ReadField(j, "BanReason", ban);
  r.BanReason = static_cast<::BanReason>(ban);
  v = std::move(r);
}
}  // namespace

void to_json(nlohmann::json& j, const PlayerScore& value) { Write(j, value); }
void to_json(nlohmann::ordered_json& j, const PlayerScore& value) { Write(j, value); }
void from_json(const nlohmann::json& j, PlayerScore& value) { Read(j, value); }
void from_json(const nlohmann::ordered_json& j, PlayerScore& value) { Read(j, value); }

Score PlayerScore::ToScore() const {
  Score score;
  // Id and name come from LSh, not from this record's own UserId and UserName. Score fields not
  // assigned here keep their defaults.
  score.UserId = LSh::UserId();
  score.UserName = LSh::UserName();
  score.Points = GamesWon;
  score.Order = RatingOrder;
  score.AvatarId = AvatarId;
  return score;
}
