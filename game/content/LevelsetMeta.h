#pragma once
// One level set offered for a language in the remote "levelSet/{language}/meta" list: its node name,
// its relative chance of being chosen, its number of levels and the economy profile a fresh choice
// activates. JSON keys are the field names; a missing key keeps the default.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/LevelsetFiles.h"

struct LevelsetMeta {
  std::optional<std::string> LevelsetName;
  float Weight = 0.0f;
  std::int32_t LevelCount = 0;
  std::int32_t GoldConfig = 0;

  // A choice that can be used: a name the level files accept (the same check the downloads make) and
  // at least one level.
  bool IsUsable() const { return LevelsetName && LevelsetFiles::IsValidName(*LevelsetName) && LevelCount >= 1; }
};

// Throws nlohmann::json::exception for a value of the wrong type, and for a count that is not a
// whole 32-bit number.
void from_json(const nlohmann::json& json, LevelsetMeta& meta);
void to_json(nlohmann::json& json, const LevelsetMeta& meta);
