/*
 * Turns a score notice into JSON and back, with the list of board and points pairs written as one
 * object.
 */
#include "game/services/NewScoreAlert.h"

#include <nlohmann/json.hpp>

#include "game/storage/StoredJson.h"

void to_json(nlohmann::ordered_json& j, const NewScoreAlert& value) {
  nlohmann::ordered_json scores = nlohmann::ordered_json::object();
  // Board ids become member names, so of two entries with the same id the later one stays.
  for (const auto& [board, points] : value.Scores) scores[board] = points;
  j = nlohmann::ordered_json::object();
  j["UserId"] = value.UserId;
  j["UserName"] = value.UserName;
  j["Language"] = static_cast<int>(value.Language);
  j["Scores"] = std::move(scores);
  j["AlertId"] = value.AlertId;
}

void from_json(const nlohmann::ordered_json& j, NewScoreAlert& value) {
  using stored_json::ReadField;
  stored_json::RequireObject(j, "NewScoreAlert");
  NewScoreAlert r;
  ReadField(j, "UserId", r.UserId);
  ReadField(j, "UserName", r.UserName);
  int language = 0;
  ReadField(j, "Language", language);
  // A number that belongs to no language becomes AZ instead of failing the notice.
  r.Language = LanguageFromValue(language).value_or(::Language::AZ);
  if (const auto it = j.find("Scores"); it != j.end() && it->is_object()) {
    for (const auto& [board, points] : it->items()) r.Scores.emplace_back(board, points.get<int>());
  }
  ReadField(j, "AlertId", r.AlertId);
  // Assigned last, so an exception while reading leaves the target unchanged.
  value = std::move(r);
}
