#include "game/content/LevelsetMeta.h"

void from_json(const nlohmann::json& json, LevelsetMeta& meta) {
  meta = LevelsetMeta{};
  if (!json.is_object()) throw nlohmann::json::type_error::create(302, "a level-set entry is not an object", &json);
  if (const auto it = json.find("LevelsetName"); it != json.end() && !it->is_null())
    meta.LevelsetName = it->get<std::string>();
  if (const auto it = json.find("Weight"); it != json.end() && !it->is_null()) meta.Weight = it->get<float>();
  if (const auto it = json.find("LevelCount"); it != json.end() && !it->is_null())
    meta.LevelCount = it->get<std::int32_t>();
  if (const auto it = json.find("GoldConfig"); it != json.end() && !it->is_null())
    meta.GoldConfig = it->get<std::int32_t>();
}

void to_json(nlohmann::json& json, const LevelsetMeta& meta) {
  json = nlohmann::json::object();
  json["LevelsetName"] = meta.LevelsetName ? nlohmann::json(*meta.LevelsetName) : nlohmann::json(nullptr);
  json["Weight"] = meta.Weight;
  json["LevelCount"] = meta.LevelCount;
  json["GoldConfig"] = meta.GoldConfig;
}
