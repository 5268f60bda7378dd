#pragma once
// One board entry: a player's total on one leaderboard. It is the stored form of the brilliance and
// multiplayer totals (JSON text under their storage keys, carried by cloud save) and of the entries
// read from the leaderboards.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct Score {
  std::string UserName;
  std::string UserId;
  std::int32_t Points = 0;
  std::int32_t Order = 0;  // rank on the board, 1 the best; 0 while undetermined
  std::int32_t AvatarId = 0;
  std::string LeaderBoardId;
  bool IB = false;  // carried along; always written false, never read

  bool operator==(const Score&) const = default;
};

// JSON object with the members UserName, UserId, Points, Order, AvatarId, LeaderBoardId, IB.
void to_json(nlohmann::json& j, const Score& value);
void to_json(nlohmann::ordered_json& j, const Score& value);
void from_json(const nlohmann::json& j, Score& value);
void from_json(const nlohmann::ordered_json& j, Score& value);
