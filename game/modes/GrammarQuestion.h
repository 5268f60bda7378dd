#pragma once
// One grammar question: a sentence with a gap and its right and wrong answer, for one single-play
// level. The JSON names are the field names.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/Language.h"

struct GrammarQuestion {
  std::int32_t QuestionNo = 0;
  std::int32_t LevelNo = 0;
  std::string Question;
  std::string CorrectAnswer;
  std::string WrongAnswer;
  ::Language Language = ::Language::EN;

  // The records of a JSON list; none for text that is no list of records.
  static std::optional<std::vector<GrammarQuestion>> ParseList(const std::string& text);
  // The records of a JSON object of records (the downloaded form, its keys unused); none for text
  // that is no such object.
  static std::optional<std::vector<GrammarQuestion>> ParseObject(const std::string& text);
  // The set by level: the records ordered by LevelNo, highest first (equal numbers keep their
  // order), the one at place i given level 3 + 5 i, which it then carries as its LevelNo.
  static std::map<int, GrammarQuestion> ByLevel(std::vector<GrammarQuestion> records);

  static constexpr int kStartLevel = 3;
  static constexpr int kInterval = 5;
};

void from_json(const nlohmann::json& j, GrammarQuestion& q);
