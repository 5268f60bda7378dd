#pragma once
// The shared game records of the two-player mode: "game/{id}" with its children, and the end
// markers "finishedGame/{id}", "processedGame/{id}", "destroyedGame/{id}". Ids read from a game
// (its NextGameId) are used as node keys only when they are single valid keys, and a chain of
// finished games is followed for at most kMaxChainHops games.
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Task.h"
#include "game/core/Language.h"
#include "game/services/Game.h"
#include "game/services/MultiplayerEnums.h"
#include "game/storage/MultiplayerGameType.h"
#include "platform/database/DatabaseReference.h"

class GameRepository {
 public:
  static constexpr int kMaxChainHops = 16;

  GameRepository();

  // Hosts a new game with a random level; none (reported) when anything fails.
  engine::Task<std::optional<Game>> CreateMyGame(Language language, std::string gameId, MultiplayerGameType gameType);
  // The next game's id while the game has no opponent and has a level; none otherwise.
  engine::Task<std::optional<std::string>> GetNextGameId(std::string gameId);
  engine::Task<std::pair<GameJoinResult, std::string>> TryJoin(std::string gameId);
  engine::Task<bool> GameExists(std::string gameId);
  engine::Task<bool> IsGameFinished(std::string gameId);
  engine::Task<bool> IsGameDestroyed(std::string gameId);
  // The first game of the chain from `gameId` that is not finished; none when a game is missing,
  // a next id is no key, or the chain is longer than kMaxChainHops.
  engine::Task<std::optional<std::string>> FindActiveGame(std::string gameId);
  engine::Task<void> MarkFinished(std::string gameId);
  engine::Task<void> DeleteGame(std::string gameId);
  platform::DatabaseReference GetReactionsReference(const std::string& gameId) const;

 private:
  platform::DatabaseReference games, finished, processed, destroyed;
};
