/*
 * Creates, joins, follows and ends shared games in the remote database. A game lives under "game",
 * while "finishedGame", "processedGame" and "destroyedGame" hold marks that are looked up by the
 * same game id. Finished games link to their successor through NextGameId, which TryJoin hands to
 * the joining player and FindActiveGame follows. Some methods turn database errors into a result
 * or a log line; the plain queries let them fault the task.
 */
#include "game/services/GameRepository.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/DescriptiveError.h"
#include "game/services/LevelDataRepository.h"
#include "game/services/Player.h"
#include "game/services/RemoteRoot.h"

namespace {
// Searched for in the exception's text, so TryJoin recognizes a refusal only while the database
// words it exactly like this.
constexpr std::string_view kRefused = "This client does not have permission to perform this operation.";
}  // namespace

GameRepository::GameRepository() {
  const platform::DatabaseReference root = RemoteRoot::Reference();
  games = root.Child("game");
  finished = root.Child("finishedGame");
  processed = root.Child("processedGame");
  destroyed = root.Child("destroyedGame");
}

engine::Task<std::optional<Game>> GameRepository::CreateMyGame(Language language, std::string gameId,
                                                              MultiplayerGameType gameType) {
  std::optional<Game> created;
  try {
    Game game = Game::CreateMyGame(gameId, gameType);
    LevelDataRepository levels(gameId);
    // The level is set before the record is serialized, so the game is written in one piece and
    // never appears without its level.
    game.CurrentLevel = co_await levels.GetRandomLevel(language);
    const nlohmann::ordered_json record = game;
    co_await games.Child(gameId).SetRawJsonValueAsync(record.dump());
    // Assigned only after the write succeeded; an error at any earlier step leaves the result
    // empty.
    created = std::move(game);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GameRepository.CreateMyGame");
  }
  co_return created;
}

// Answers only for a game that can still be joined: no opponent, a level present and a non-empty
// text as the next id. The three children are read one after another, so they are not a single
// snapshot.
engine::Task<std::optional<std::string>> GameRepository::GetNextGameId(std::string gameId) {
  const platform::DatabaseReference game = games.Child(gameId);
  const platform::DataSnapshot opponent = co_await game.Child("Opponent").GetValueAsync();
  const platform::DataSnapshot level = co_await game.Child("CurrentLevel").GetValueAsync();
  const platform::DataSnapshot next = co_await game.Child("NextGameId").GetValueAsync();
  if (opponent.Exists() || !level.Exists() || !next.Exists() || !next.Value().is_string()) co_return std::nullopt;
  std::string id = next.GetValue<std::string>();
  if (id.empty()) co_return std::nullopt;
  co_return id;
}

engine::Task<std::pair<GameJoinResult, std::string>> GameRepository::TryJoin(std::string gameId) {
  std::pair<GameJoinResult, std::string> result{GameJoinResult::Error, ""};
  try {
    // An empty answer is reported as GameIsFull whatever its cause, so a game without a level
    // gives that result too.
    const std::optional<std::string> next = co_await GetNextGameId(gameId);
    if (!next) {
      result = {GameJoinResult::GameIsFull, ""};
    } else {
      const nlohmann::ordered_json me = Player::CreateMyPlayer(PlayerType::Opponent);
      co_await games.Child(gameId).Child("Opponent").SetRawJsonValueAsync(me.dump());
      result = {GameJoinResult::Joined, *next};
    }
  } catch (const std::exception& e) {
    // Another player can join between the check above and this write. The database then refuses
    // the write, and that refusal means a full game rather than an error.
    if (std::string_view(e.what()).find(kRefused) != std::string_view::npos) {
      result = {GameJoinResult::GameIsFull, ""};  // someone joined first
    } else {
      DescriptiveError::Log(std::current_exception(), "GameRepository.TryJoin");
      result = {GameJoinResult::Error, ""};
    }
  }
  co_return result;
}

engine::Task<bool> GameRepository::GameExists(std::string gameId) {
  co_return (co_await games.Child(gameId).GetValueAsync()).Exists();
}

// Either mark is enough. The IsFinished child of the game itself is not consulted here.
engine::Task<bool> GameRepository::IsGameFinished(std::string gameId) {
  const bool wasProcessed = (co_await processed.Child(gameId).GetValueAsync()).Exists();
  const bool wasFinished = (co_await finished.Child(gameId).GetValueAsync()).Exists();
  co_return wasProcessed || wasFinished;
}

engine::Task<bool> GameRepository::IsGameDestroyed(std::string gameId) {
  co_return (co_await destroyed.Child(gameId).GetValueAsync()).Exists();
}

// Follows the chain to the first game without an IsFinished child. If A is finished and names B,
// and B is not finished, the answer is B. A missing game or an unusable next id ends the walk with
// no result.
engine::Task<std::optional<std::string>> GameRepository::FindActiveGame(std::string gameId) {
  std::string id = std::move(gameId);
  // The bound also ends a chain that loops back on itself. Because of the <=, the starting game is
  // looked at in addition to kMaxChainHops successors.
  for (int hop = 0; hop <= kMaxChainHops; ++hop) {
    // Checked on every round, because after the first one the id comes from stored data and is
    // about to be used as a node key.
    if (!RemoteRoot::IsNodeKey(id)) {
      engine::Log::Warning("A game chain names an id that is no key");
      co_return std::nullopt;
    }
    const platform::DataSnapshot game = co_await games.Child(id).GetValueAsync();
    if (!game.Exists()) co_return std::nullopt;
    // Only the presence of the child counts, not its value.
    if (!game.HasChild("IsFinished")) co_return id;
    const platform::DataSnapshot next = game.Child("NextGameId");
    if (!next.Exists() || !next.Value().is_string()) co_return std::nullopt;
    id = next.GetValue<std::string>();
  }
  engine::Log::Warning("A game chain is longer than {} games", kMaxChainHops);
  co_return std::nullopt;
}

// The two writes have separate try blocks, so a failure to mark the game does not keep it from
// being listed as finished. Neither failure reaches the caller.
engine::Task<void> GameRepository::MarkFinished(std::string gameId) {
  try {
    co_await games.Child(gameId).Child("IsFinished").SetValueAsync(true);
  } catch (const std::exception& e) {
    engine::Log::Error("A game could not be marked finished: {}", e.what());
  }
  try {
    co_await finished.Child(gameId).SetValueAsync(true);
  } catch (const std::exception& e) {
    engine::Log::Error("A finished game could not be listed: {}", e.what());
  }
}

engine::Task<void> GameRepository::DeleteGame(std::string gameId) {
  try {
    co_await games.Child(gameId).RemoveValueAsync();
  } catch (const std::exception&) {
    // A game left behind is cleared by the server.
  }
}

platform::DatabaseReference GameRepository::GetReactionsReference(const std::string& gameId) const {
  // Only builds the reference; nothing is read or written, and the game need not exist.
  return games.Child(gameId).Child("Reactions");
}
