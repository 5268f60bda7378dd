#pragma once
// Test fixture for the challenge records: the storage fixture (fresh store, English, manual clock at
// UTC offset 0, so local and UTC agree) with the clock set to chosen local times.
#include "game/storage/StorageTestFixture.h"

class ModesTestFixture : public StorageTestFixture {
 protected:
  // The local clock reads this day of March 2026 at h:m:s.
  void At(int day, int hour, int minute, int second = 0) {
    clock->SetUtcNow(engine::DateTime(2026, 3, day, hour, minute, second, engine::DateTimeKind::Utc));
  }
  static engine::DateTime Local(int day, int hour) { return engine::DateTime(2026, 3, day, hour, 0, 0); }
};
