/*
 * Keeps the process's store in a function-local static that both functions reach through Slot();
 * an empty slot, at start or after SetPreferences(nullptr), is filled with a memory store on the
 * next Preferences() call.
 */
#include "engine/core/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/core/MemoryPreferenceStore.h"

namespace engine {
namespace {
std::unique_ptr<PreferenceStore>& Slot() {
  static std::unique_ptr<PreferenceStore> store;
  return store;
}
}  // namespace

PreferenceStore& Preferences() {
  auto& store = Slot();
  if (!store) {
    Log::Warning("preferences used before a store was set; values stay in memory");
    store = std::make_unique<MemoryPreferenceStore>();
  }
  return *store;
}

// Destroys the store it replaces, so references taken earlier from Preferences() dangle.
void SetPreferences(std::unique_ptr<PreferenceStore> store) { Slot() = std::move(store); }

}  // namespace engine
