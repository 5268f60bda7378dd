#pragma once
// The table of boolean flags (read and written with LS::HasFlag / LS::SetFlag). Flags are never saved
// remotely.
#include <vector>

#include "game/storage/GameFlag.h"

class GameFlags {
 public:
  GameFlags() = delete;

  // Every flag in table order.
  static const std::vector<IStorageKey*>& All();

  static GameFlag GlobalABTestInitialized;
  static GameFlag LanguageABTestInitialized;
};
