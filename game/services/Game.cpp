/*
 * Builds the record of a new shared game and converts it to and from JSON. CreateMyGame leaves
 * CurrentLevel at its default for the caller to fill before the record is stored. Reading is
 * tolerant of missing members and of unknown enumeration numbers, which fall back to defaults.
 */
#include "game/services/Game.h"

#include "game/core/Guid.h"
#include "game/storage/LSh.h"
#include "game/storage/StoredJson.h"
#include "platform/database/RemoteDatabase.h"

Game Game::CreateMyGame(std::string gameId, MultiplayerGameType gameType) {
  Game game;
  game.Host = Player::CreateMyPlayer(PlayerType::Host);
  game.GameId = std::move(gameId);
  game.NextGameId = Guid::NewGuid();
  game.GameStart = platform::RemoteDatabase::ServerTimestamp();
  game.Language = LSh::Language();
  game.GameType = gameType;
  return game;
}

void to_json(nlohmann::ordered_json& j, const Game& value) {
  j = nlohmann::ordered_json::object();
  j["Host"] = value.Host;
  j["CurrentLevel"] = value.CurrentLevel;
  j["GameId"] = value.GameId;
  j["NextGameId"] = value.NextGameId;
  // GameStart is a plain json while the target is an ordered_json, so the value crosses over as
  // text; from_json does the reverse.
  j["GameStart"] = nlohmann::ordered_json::parse(value.GameStart.dump());
  j["Language"] = static_cast<int>(value.Language);
  j["GameType"] = static_cast<int>(value.GameType);
}

void from_json(const nlohmann::ordered_json& j, Game& value) {
  using stored_json::ReadField;
  stored_json::RequireObject(j, "Game");
  // Filled separately and moved at the end, so a throw midway leaves value untouched.
  Game r;
  if (const auto it = j.find("Host"); it != j.end() && !it->is_null()) r.Host = it->get<Player>();
  if (const auto it = j.find("CurrentLevel"); it != j.end() && !it->is_null()) r.CurrentLevel = it->get<LevelData>();
  ReadField(j, "GameId", r.GameId);
  ReadField(j, "NextGameId", r.NextGameId);
  if (const auto it = j.find("GameStart"); it != j.end()) r.GameStart = nlohmann::json::parse(it->dump());
  int language = 0, type = 0;
  ReadField(j, "Language", language);
  ReadField(j, "GameType", type);
  r.Language = LanguageFromValue(language).value_or(::Language::AZ);
  // Numbers outside 0 to kMultiplayerGameTypeCount - 1, such as -1, become COOP instead of an
  // invalid enumerator.
  r.GameType = type >= 0 && type < kMultiplayerGameTypeCount ? static_cast<MultiplayerGameType>(type) : MultiplayerGameType::COOP;
  value = std::move(r);
}
