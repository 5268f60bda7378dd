/*
 * Turns raw JSON text into a flat text map, rejecting nested values so readers only ever convert
 * strings.
 */
#include "game/config/ConfigSheet.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/SafeJson.h"

ConfigSheet ParseConfigSheet(std::string_view rawJson) {
  const nlohmann::json document = engine::SafeJson::Parse(rawJson);
  ConfigSheet sheet;
  // A JSON null counts as an empty sheet, not as an error.
  if (document.is_null()) return sheet;
  if (!document.is_object()) throw std::invalid_argument("a configuration sheet is not a JSON object");
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      sheet.emplace(key, value.get<std::string>());
    } else if (value.is_number() || value.is_boolean()) {
      // The JSON text is stored: 2.5 becomes "2.5", true becomes "true".
      sheet.emplace(key, value.dump());
    } else {
      throw std::invalid_argument("the configuration value \"" + key + "\" is not a scalar");
    }
  }
  return sheet;
}
