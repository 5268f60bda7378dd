/*
 * Builds the stored names of milestones and events from a prefix and the enumerator's name, and
 * passes flags, milestones and counters on to LocalStorageManager. Milestones are written as
 * booleans and counters as 32-bit integers, both journaled, while a flag follows the remote
 * setting of its own key.
 */
#include "game/storage/LS.h"

#include "game/storage/StorageRawKeys.h"

namespace {
// The result becomes part of a stored key, so renaming an enumerator would leave the value kept
// under the old name unread.
template <class E>
std::string MemberName(E value) {
  const std::string_view name = EnumName(value);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<int>(value));  // a value without a member keeps its number
}
}  // namespace

bool LS::HasFlag(const GameFlag& storageKey) {
  return LocalStorageManager::Get<bool>(storageKey.Key(), storageKey.DefaultValue());
}

void LS::SetFlag(const GameFlag& storageKey, bool value) {
  LocalStorageManager::Set<bool>(storageKey.Key(), value, storageKey.SaveRemote());
}

std::string LS::MilestoneKey(::Milestone milestone) { return std::string(StorageRawKeys::MilestonePrefix) + MemberName(milestone); }

std::string LS::EventKey(::GameEvent gameEvent) { return std::string(StorageRawKeys::EventPrefix) + MemberName(gameEvent); }

void LS::Milestone(::Milestone milestone) {
  const std::string key = MilestoneKey(milestone);
  // Reading first spares a repeated call the journal entry and the save.
  if (!LocalStorageManager::Get<bool>(key, false)) LocalStorageManager::Set<bool>(key, true, true);
}

bool LS::HasMilestoneReached(::Milestone milestone) {
  return LocalStorageManager::Get<bool>(MilestoneKey(milestone), false);
}

void LS::AddEvent(::GameEvent gameEvent) {
  const std::string key = EventKey(gameEvent);
  // Held in 64 bits so that 2147483647 + 1 is computed without signed overflow before the cast
  // narrows it.
  const std::int64_t count = LocalStorageManager::Get<std::int32_t>(key, 0);
  LocalStorageManager::Set<std::int32_t>(key, static_cast<std::int32_t>(count + 1), true);  // wraps like the stored int
}

bool LS::HasEvent(::GameEvent gameEvent) { return EventCount(gameEvent) > 0; }

int LS::EventCount(::GameEvent gameEvent) { return LocalStorageManager::Get<std::int32_t>(EventKey(gameEvent), 0); }
