#pragma once
// A challenge level as it is downloaded and kept in a file: the level ("base64encoded|" and the
// Base64 of the binary level) and the opponent's mean seconds per word.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct ChallengeLevelData {
  std::string LevelData;
  // None when the record does not say.
  std::optional<float> ActionInterval;
};

void to_json(nlohmann::json& j, const ChallengeLevelData& value);
// Throws for a text that is not an object or a member of the wrong type.
void from_json(const nlohmann::json& j, ChallengeLevelData& value);
