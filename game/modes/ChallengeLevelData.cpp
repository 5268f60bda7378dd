/*
 * Converts a challenge level record to and from JSON, leaving the interval out when there is none
 * and reading a missing or null one as none.
 */
#include "game/modes/ChallengeLevelData.h"

#include <nlohmann/json.hpp>

#include "game/storage/StoredJson.h"

void to_json(nlohmann::json& j, const ChallengeLevelData& value) {
  j = nlohmann::json::object();
  j["LevelData"] = value.LevelData;
  if (value.ActionInterval) j["ActionInterval"] = *value.ActionInterval;
}

void from_json(const nlohmann::json& j, ChallengeLevelData& value) {
  stored_json::RequireObject(j, "ChallengeLevelData");
  // Fields are read into a local, so a throw halfway leaves the caller's value unchanged.
  ChallengeLevelData read;
  stored_json::ReadField(j, "LevelData", read.LevelData);
  if (const auto it = j.find("ActionInterval"); it != j.end() && !it->is_null()) {
    if (!it->is_number()) throw std::invalid_argument("ChallengeLevelData: ActionInterval is not a number");
    read.ActionInterval = it->get<float>();
  }
  value = std::move(read);
}
