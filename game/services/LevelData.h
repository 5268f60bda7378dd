#pragma once
// A level of a two-player game as the level repository serves it: its index there, its language,
// its text (before the "|") and its extra scores (after it), with the time it was drawn.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/Language.h"

struct LevelData {
  std::int32_t CardId = 0;  // not set by the client
  std::int32_t LevelId = 0;
  ::Language Language = ::Language::AZ;
  std::string LevelBinary;
  nlohmann::json ServerTimestamp;  // the server-time placeholder when written, its number when read
  std::string ExtraScores;

  // The level with the server-time placeholder.
  static LevelData Create(::Language language, std::int32_t levelId, std::string level, std::string extraScores);
};

// JSON object with the members CardId, LevelId, Language (its number), LevelBinary,
// ServerTimestamp, ExtraScores.
void to_json(nlohmann::ordered_json& j, const LevelData& value);
void from_json(const nlohmann::ordered_json& j, LevelData& value);
