#pragma once
// The facade through which the game reads and writes its persistent values: by typed key (the key
// decides the stored name, the default, the journal and the listeners), by raw string key (values
// kept under names built at run time: neither journaled nor announced), and as one-time milestones
// and event counters. Reads never fail; a missing or damaged value answers the default.
//
// Main thread only; holds no state.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"
#include "game/storage/GameEvent.h"
#include "game/storage/GameFlag.h"
#include "game/storage/LocalStorageManager.h"
#include "game/storage/Milestone.h"
#include "game/storage/StorageKey.h"

class LS {
 public:
  LS() = delete;

  template <class T>
  static T Get(const StorageKey<T>& storageKey) {
    return LocalStorageManager::Get<T>(storageKey.Key(), storageKey.DefaultValue());
  }
  template <class T>
  static T Get(const std::string& key, const T& defaultValue) {
    return LocalStorageManager::Get<T>(key, defaultValue);
  }
  static std::string Get(const std::string& key, const char* defaultValue) {
    return LocalStorageManager::Get<std::string>(key, defaultValue);
  }
  template <class T>
  static T GetByLanguage(const StorageKey<T>& storageKey, ::Language language) {
    return LocalStorageManager::Get<T>(storageKey.KeyByLanguage(language), storageKey.DefaultValue());
  }

  // Stores and saves the value, journals it when the key is saved remotely, then calls the key's
  // listeners. A listener's failure reaches the caller after the value is stored.
  template <class T>
  static void Set(const StorageKey<T>& storageKey, const std::type_identity_t<T>& value) {
    LocalStorageManager::Set<T>(storageKey.Key(), value, storageKey.SaveRemote());
    storageKey.InvokeListeners(value);
  }
  // Raw key: stored and saved; never journaled, no listeners.
  template <class T>
  static void Set(const std::string& key, const T& value) {
    LocalStorageManager::Set<T>(key, value, false);
  }
  static void Set(const std::string& key, const char* value) {
    LocalStorageManager::Set<std::string>(key, value, false);
  }

  static bool HasFlag(const GameFlag& storageKey);
  // No listeners; journaled only when the flag is saved remotely, which a flag never is.
  static void SetFlag(const GameFlag& storageKey, bool value);

  // Marks the milestone reached: stored true and journaled the first time; later calls write nothing.
  static void Milestone(::Milestone milestone);
  static bool HasMilestoneReached(::Milestone milestone);
  // Adds one to the event's count, journaled on every count.
  static void AddEvent(::GameEvent gameEvent);
  static bool HasEvent(::GameEvent gameEvent);
  static int EventCount(::GameEvent gameEvent);

  // The stored keys: "GameMilestone__" / "GameEvent__" followed by the member's name.
  static std::string MilestoneKey(::Milestone milestone);
  static std::string EventKey(::GameEvent gameEvent);

  template <class T>
  static engine::EventHandle RegisterListenerOn(StorageKey<T>& storageKey, std::function<void(const T&)> callback) {
    return storageKey.AddValueListener(std::move(callback));
  }
  template <class T>
  static void RemoveListenerOn(StorageKey<T>& storageKey, engine::EventHandle handle) {
    storageKey.RemoveValueListener(handle);
  }
};
