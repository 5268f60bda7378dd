#pragma once
// The stored multiplayer rating record (JSON text under its storage key). Nothing writes it; its
// presence is what the two-player resume check looks for.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/storage/BanReason.h"
#include "game/storage/Score.h"

struct PlayerScore {
  std::int32_t RatingOrder = 0;
  bool IsBot = false;
  std::string UserName;
  std::string UserId;
  std::int32_t GamesWon = 0;
  std::int32_t ScoreBoardId = 0;
  std::int32_t AvatarId = 0;
  ::BanReason BanReason = ::BanReason::NoBan;

  bool operator==(const PlayerScore&) const = default;

  // The rating as a board entry: the own id and name, GamesWon as points, RatingOrder as rank.
  ::Score ToScore() const;
};

// JSON object with the members RatingOrder, IsBot, UserName, UserId, GamesWon, ScoreBoardId,
// AvatarId, BanReason (a number).
void to_json(nlohmann::json& j, const PlayerScore& value);
void to_json(nlohmann::ordered_json& j, const PlayerScore& value);
void from_json(const nlohmann::json& j, PlayerScore& value);
void from_json(const nlohmann::ordered_json& j, PlayerScore& value);
