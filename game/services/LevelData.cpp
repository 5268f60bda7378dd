/*
 * Builds level records and converts them to and from JSON; reading tolerates an unknown language
 * but requires an object.
 */
#include "game/services/LevelData.h"

#include "game/storage/StoredJson.h"
#include "platform/database/RemoteDatabase.h"

LevelData LevelData::Create(::Language language, std::int32_t levelId, std::string level, std::string extraScores) {
  LevelData data;
  data.LevelId = levelId;
  data.Language = language;
  data.LevelBinary = std::move(level);
  // A placeholder, not a time: the server puts its own clock in when the record is written.
  data.ServerTimestamp = platform::RemoteDatabase::ServerTimestamp();
  data.ExtraScores = std::move(extraScores);
  return data;
}

void to_json(nlohmann::ordered_json& j, const LevelData& value) {
  j = nlohmann::ordered_json::object();
  j["CardId"] = value.CardId;
  j["LevelId"] = value.LevelId;
  j["Language"] = static_cast<int>(value.Language);
  j["LevelBinary"] = value.LevelBinary;
  // The field and the record use different JSON types, one sorted and one keeping insertion order,
  // so the value crosses over as text.
  j["ServerTimestamp"] = nlohmann::ordered_json::parse(value.ServerTimestamp.dump());
  j["ExtraScores"] = value.ExtraScores;
}

void from_json(const nlohmann::ordered_json& j, LevelData& value) {
  using stored_json::ReadField;
  stored_json::RequireObject(j, "LevelData");
  // Fields are read into a local record, so an exception midway leaves the caller's value
  // untouched.
  LevelData r;
  ReadField(j, "CardId", r.CardId);
  ReadField(j, "LevelId", r.LevelId);
  int language = 0;
  ReadField(j, "Language", language);
  // A number that matches no language falls back to AZ.
  r.Language = LanguageFromValue(language).value_or(::Language::AZ);
  ReadField(j, "LevelBinary", r.LevelBinary);
  if (const auto it = j.find("ServerTimestamp"); it != j.end()) r.ServerTimestamp = nlohmann::json::parse(it->dump());
  ReadField(j, "ExtraScores", r.ExtraScores);
  value = std::move(r);
}
