/*
 * Keeps the two player nodes of a game, with the game id and the side as the only inputs. Every
 * operation reaches its node through Side, so the child names are chosen in one place. The writing
 * tasks catch their own errors, so a caller awaits them for order, not for an outcome.
 */
#include "game/services/PlayerRepository.h"

#include <exception>

#include "game/core/DescriptiveError.h"
#include "game/services/Player.h"
#include "game/services/RemoteRoot.h"

PlayerRepository::PlayerRepository() : games(RemoteRoot::Reference().Child("game")) {}

platform::DatabaseReference PlayerRepository::Side(const std::string& gameId, bool host) const {
  return games.Child(gameId).Child(host ? "Host" : "Opponent");
}

platform::DatabaseReference PlayerRepository::GetOtherPlayerReference(const std::string& gameId, bool amIHost) const {
  // The flag is negated because Side takes the side wanted: amIHost true asks for host false and
  // yields "Opponent".
  return Side(gameId, !amIHost);
}

// The id is taken by value because the coroutine's frame must own it after the caller's string is
// gone.
engine::Task<void> PlayerRepository::RemovePlayer(std::string gameId, bool isHost) {
  try {
    co_await Side(gameId, isHost).RemoveValueAsync();
  } catch (const std::exception&) {
    // The player's node goes with the game.
  }
}

engine::Task<void> PlayerRepository::MarkPlayerExit(std::string gameId, bool isHost) {
  try {
    Player me = Player::CreateMyPlayer(isHost ? PlayerType::Host : PlayerType::Opponent);
    me.Exited = true;
    const nlohmann::ordered_json record = me;
    co_await Side(gameId, isHost).SetRawJsonValueAsync(record.dump());
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "PlayerRepository.MarkPlayerExit");
  }
}

engine::Task<void> PlayerRepository::SwichToHost(std::string gameId) {
  try {
    const nlohmann::ordered_json record = Player::CreateMyPlayer(PlayerType::Host);
    co_await Side(gameId, true).SetRawJsonValueAsync(record.dump());
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "PlayerRepository.SwichToHost");
  }
  co_await RemovePlayer(gameId, false);
}
