/*
 * Converts a level-set entry from and to JSON. Reading is lenient about missing or null keys but
 * throws on a wrong type, and every count passes through Count, which refuses to round or
 * truncate.
 */
#include "game/content/LevelsetMeta.h"

#include "engine/core/SafeJson.h"

namespace {

// Counts are whole 32-bit numbers; anything else (1e10, 2.5, a text) makes the entry damaged.
std::int32_t Count(const nlohmann::json& value, const char* name) {
  // 120 and 120.0 both give 120, whereas 12.5 and 2147483648 throw. The range is not judged here:
  // -5 is accepted and left to IsUsable.
  if (const auto count = engine::SafeJson::WholeInt32(value)) return *count;
  throw nlohmann::json::type_error::create(302, std::string("the level-set entry's ") + name +
                                                    " is not a whole 32-bit number",
                                           &value);
}

}  // namespace

void from_json(const nlohmann::json& json, LevelsetMeta& meta) {
  // Resets first, so a reused object keeps no value from an earlier entry when a key is missing.
  meta = LevelsetMeta{};
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a level-set entry is not an object", &json);
  if (const auto it = json.find("LevelsetName"); it != json.end() && !it->is_null())
    meta.LevelsetName = it->get<std::string>();
  if (const auto it = json.find("Weight"); it != json.end() && !it->is_null()) meta.Weight = it->get<float>();
  if (const auto it = json.find("LevelCount"); it != json.end() && !it->is_null())
    meta.LevelCount = Count(*it, "LevelCount");
  if (const auto it = json.find("GoldConfig"); it != json.end() && !it->is_null())
    meta.GoldConfig = Count(*it, "GoldConfig");
}

void to_json(nlohmann::json& json, const LevelsetMeta& meta) {
  json = nlohmann::json::object();
  // A missing name is written as null, which from_json reads back as no name.
  json["LevelsetName"] = meta.LevelsetName ? nlohmann::json(*meta.LevelsetName) : nlohmann::json(nullptr);
  json["Weight"] = meta.Weight;
  json["LevelCount"] = meta.LevelCount;
  json["GoldConfig"] = meta.GoldConfig;
}
