/*
 * Defines the flags and lists them by address, so callers of All reach the flag objects
 * themselves, not copies. A new flag must also be added to that list, or the reset below leaves
 * its listeners attached.
 */
#include "game/storage/GameFlags.h"

#include "engine/core/ProcessState.h"
#include "game/storage/SKUtil.h"

// Arguments: name, default, language-sensitive, level-sensitive.
GameFlag GameFlags::GlobalABTestInitialized = SKUtil::CreateFlag("GlobalABTestInitialized", false, false, false);
GameFlag GameFlags::LanguageABTestInitialized = SKUtil::CreateFlag("LanguageABTestInitialized", false, false, false);

const std::vector<IStorageKey*>& GameFlags::All() {
  static const std::vector<IStorageKey*> all = {&GlobalABTestInitialized, &LanguageABTestInitialized};
  return all;
}

namespace {
[[maybe_unused]] const bool registered = engine::OnProcessReset([] {
  for (IStorageKey* flag : GameFlags::All()) flag->RemoveAllListeners();
});
}  // namespace
