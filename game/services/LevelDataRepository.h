#pragma once
// The levels of the two-player mode: the level repository ("levelRepository/{lang}/count" and
// "levelRepository/{lang}/{index}", text as "level|extra scores") and a game's own levels
// ("game/{id}/LevelBuffer/{level id}", "game/{id}/CurrentLevel"). One generator draws for every
// instance, behind a lock, whichever thread a read resumes on.
#include <string>

#include "engine/core/Task.h"
#include "game/core/Language.h"
#include "game/services/LevelData.h"
#include "platform/database/DatabaseReference.h"

class LevelDataRepository {
 public:
  explicit LevelDataRepository(const std::string& gameId);

  // A level drawn uniformly from the language's repository (index 0 when it counts none).
  engine::Task<LevelData> GetRandomLevel(Language language);
  engine::Task<void> PushRandomToBuffer(Language language);
  engine::Task<LevelData> GetCurrentLevel();
  engine::Task<bool> HasLevelData(Language language);

  // The level and extra-score parts of a stored text: split at every "|", the first two parts
  // kept; no "|" gives empty extra scores.
  static std::pair<std::string, std::string> SplitLevelText(const std::string& text);
  // A draw from 0 to count - 1 (0 for a count of 0 or less). Any thread.
  static int Draw(int count);

 private:
  platform::DatabaseReference levelBuffer;
  platform::DatabaseReference currentLevel;
};
