#include "game/modes/ReportModel.h"

#include <nlohmann/json.hpp>

std::string ReportModel::ToJson() const {
  nlohmann::ordered_json record;
  record["Language"] = std::string(EnumName(Language));
  record["LevelHash"] = LevelHash;
  record["Word"] = Word;
  record["Type"] = std::string(EnumName(Type));
  record["LevelId"] = LevelId;
  record["UserId"] = UserId;
  record["Date"] = Date.ToIsoString();
  // Invalid UTF-8 in the word is replaced rather than failing the whole report.
  return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
