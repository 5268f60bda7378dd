#pragma once
// Reads of the remote level sets: "levelSet/{language}/meta" (the offer), "levelSet/{language}/
// {set}/{n}" (one level as raw JSON) and "nextLevels/{language}/{n}" (the set named "nextLevels").
// Holds only its root name and two references, so a fresh one is made for each use and any number
// may be used at once, from any thread. Construction throws std::runtime_error when the remote
// services are not set up.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/content/LevelsetMeta.h"
#include "game/content/UltraLevel.h"
#include "game/core/Language.h"
#include "platform/database/DatabaseReference.h"

class LevelsetRepository {
 public:
  LevelsetRepository();

  // The offer; empty for a missing or empty node or JSON that is not a list of entries (the game
  // treats "no list" and "an empty list" alike). A failed read fails the task.
  engine::Task<std::vector<LevelsetMeta>> GetMeta(Language language) const;
  // The raw JSON of one level; none for a missing node. The set "nextLevels" reads GetInfiniteLevel.
  engine::Task<std::optional<std::string>> GetLevel(Language language, std::string levelsetName, int idx) const;
  // The raw JSON of "nextLevels/{language}/{idx}"; keeps "levelSet" synchronised on every call.
  engine::Task<std::optional<std::string>> GetInfiniteLevel(Language language, int idx) const;
  // The whole set by level key, without "count" and "meta"; an unreadable child is logged and ends
  // the walk with what was read before it.
  engine::Task<std::map<std::string, UltraLevel>> GetLevelset(Language language, std::string levelsetName) const;

  std::string levelsRoot = "levelSet";
  platform::DatabaseReference dbReference;
  platform::DatabaseReference nextLevelsReference;
};
