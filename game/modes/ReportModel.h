#pragma once
// One word report as the remote database keeps it. The word is the player's own input, so the
// record is always written by the JSON writer, never pieced together as text.
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "game/core/Language.h"
#include "game/modes/ReportType.h"

struct ReportModel {
  ::Language Language = ::Language::EN;
  std::string LevelHash;
  std::string Word;
  ReportType Type = ReportType::WordMissing;
  std::int32_t LevelId = 0;
  std::string UserId;
  engine::DateTime Date;

  // The record's JSON text, its properties in the order above; the date is ISO 8601 local time with
  // its fraction and offset.
  std::string ToJson() const;
};
