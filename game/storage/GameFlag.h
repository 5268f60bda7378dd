#pragma once
// A boolean storage key made by SKUtil::CreateFlag. Flags are never saved remotely, so a flag never
// enters the change journal.
#include "game/storage/StorageKey.h"

class GameFlag : public StorageKey<bool> {
 public:
  bool DefaultValue() const override { return StorageKey<bool>::DefaultValue(); }
  void SetDefaultValue(bool value) override { StorageKey<bool>::SetDefaultValue(value); }
};
