/*
 * Each ping stores the server's clock instead of the device's, so the times of different players
 * can be compared. A failed own ping reaches the awaiting caller, while a failed shared one is
 * dropped.
 */
#include "game/services/GameplayPingRepository.h"

#include <exception>

#include "game/services/RemoteRoot.h"
#include "platform/database/RemoteDatabase.h"

// The own and the shared node are children of pings, so pings must stay declared before them in
// the class.
GameplayPingRepository::GameplayPingRepository(const std::string& gameId, const std::string& passcode)
    : pings(RemoteRoot::Reference().Child("game").Child(gameId).Child("Pings")),
      myPing(pings.Child(passcode)),
      minPing(pings.Child("__minPing__")) {}

engine::Task<void> GameplayPingRepository::Ping() { co_await myPing.SetValueAsync(platform::RemoteDatabase::ServerTimestamp()); }

engine::Task<void> GameplayPingRepository::MinPing() {
  try {
    co_await minPing.SetValueAsync(platform::RemoteDatabase::ServerTimestamp());
  } catch (const std::exception&) {
    // The next ping sets it again.
  }
}
