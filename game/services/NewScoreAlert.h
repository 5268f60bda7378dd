#pragma once
// A notice that a player's totals changed, sent to the scores node "scoreAlert/{AlertId}": who, in
// which language, and the points per board id.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Language.h"

struct NewScoreAlert {
  std::string UserId;
  std::string UserName;
  ::Language Language = ::Language::AZ;
  // Board id -> points, written in the order the boards were added.
  std::vector<std::pair<std::string, int>> Scores;
  std::string AlertId;  // a new random GUID; also the node key
};

// JSON object with the members UserId, UserName, Language (its number), Scores (an object),
// AlertId, in that order.
void to_json(nlohmann::ordered_json& j, const NewScoreAlert& value);
void from_json(const nlohmann::ordered_json& j, NewScoreAlert& value);
