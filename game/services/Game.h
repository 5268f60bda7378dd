#pragma once
// A shared two-player game ("game/{GameId}"): its host, the level being played, the id of the game
// that follows it, when it started, its language and kind. The stored node also carries the
// opponent, the finished mark, the level buffer, pings, reactions and solved positions, which the
// repositories reach as children.
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/Language.h"
#include "game/services/LevelData.h"
#include "game/services/Player.h"
#include "game/storage/MultiplayerGameType.h"

struct Game {
  Player Host;
  LevelData CurrentLevel;
  std::string GameId;
  std::string NextGameId;
  nlohmann::json GameStart;  // the server-time placeholder when written, its number when read
  ::Language Language = ::Language::AZ;
  MultiplayerGameType GameType = MultiplayerGameType::COOP;

  // A game hosted by the own player, in the running language, followed by a new game id; the
  // level is set by the repository.
  static Game CreateMyGame(std::string gameId, MultiplayerGameType gameType);
};

// JSON object with the members Host, CurrentLevel, GameId, NextGameId, GameStart, Language,
// GameType (numbers for the enumerations).
void to_json(nlohmann::ordered_json& j, const Game& value);
void from_json(const nlohmann::ordered_json& j, Game& value);
