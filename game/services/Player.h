#pragma once
// A player of a two-player game as the game record holds it: name, id, avatar, the passcode that
// keys the player in the mode's nodes, the side, whether they left, and their totals.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/services/MultiplayerEnums.h"
#include "game/services/NewScoreAlert.h"

struct Player {
  std::string UserName;
  std::string UserId;
  std::int32_t AvatarId = 0;
  std::string Passcode;
  std::string Key;  // not set by the client
  bool IsHost = false;
  std::string DeviceId;
  bool Exited = false;
  float Rating = 0;  // not set by the client
  bool IB = false;
  std::string AutoPlayerId;
  NewScoreAlert ScoreAlert;

  // The own player on that side, with the multiplayer totals.
  static Player CreateMyPlayer(PlayerType type);
  bool IsMe() const;
};

// JSON object with the members in the order above; ScoreAlert nested.
void to_json(nlohmann::ordered_json& j, const Player& value);
void from_json(const nlohmann::ordered_json& j, Player& value);
