/*
 * Reads the two-player switch of a language. Only the presence of its node counts, not the value,
 * and a read that fails is logged and treated as available.
 */
#include "game/services/MultiplayerAvailabilityRepository.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/services/RemoteRoot.h"

MultiplayerAvailabilityRepository::MultiplayerAvailabilityRepository()
    : availability(RemoteRoot::Reference().Child("multiplayerAvailability")) {}

engine::Task<bool> MultiplayerAvailabilityRepository::IsAvailable(Language language) {
  bool available = true;
  try {
    available = (co_await availability.Child(EnumName(language)).GetValueAsync()).Exists();
  } catch (const std::exception& e) {
    engine::Log::Error("The two-player switch could not be read: {}", e.what());
  }
  co_return available;
}
