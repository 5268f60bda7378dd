#pragma once
// Reads of the remote challenge levels: "challengeLevels/{language}/{index}" and
// "challengeLevels2/{language}/{type}/{index}", each as raw JSON text. Plain and stateless apart from
// its references; construct one per use. Construction throws std::runtime_error when the remote
// services are not set up. Any thread.
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "game/core/Language.h"
#include "game/modes/ChallengeType.h"
#include "platform/database/DatabaseReference.h"

class ChallengeLevelRepository {
 public:
  ChallengeLevelRepository();

  // None for a missing node; a failed read fails the task.
  engine::Task<std::optional<std::string>> GetLevel(Language language, int index) const;
  // None for a missing node or empty JSON; a failed read fails the task.
  engine::Task<std::optional<std::string>> GetLevel(Language language, ChallengeType type, int index) const;

  std::string levelsRoot = "challengeLevels";
  platform::DatabaseReference dbReference;
  std::string levelsRoot2 = "challengeLevels2";
  platform::DatabaseReference dbReference2;
};
