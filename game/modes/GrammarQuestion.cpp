/*
 * Reads grammar questions from JSON text and spreads them over levels. Both parsers share Records
 * and turn malformed text or a field of the wrong type into an empty optional; ByLevel then
 * replaces the stored level numbers with evenly spaced ones.
 */
#include "game/modes/GrammarQuestion.h"

#include <algorithm>

// A missing key takes its default; a present key of the wrong type throws, which the parsers
// catch.
void from_json(const nlohmann::json& j, GrammarQuestion& q) {
  q.QuestionNo = j.value("QuestionNo", 0);
  q.LevelNo = j.value("LevelNo", 0);
  q.Question = j.value("Question", std::string());
  q.CorrectAnswer = j.value("CorrectAnswer", std::string());
  q.WrongAnswer = j.value("WrongAnswer", std::string());
  q.Language = static_cast<::Language>(j.value("Language", 0));
}

namespace {

std::optional<std::vector<GrammarQuestion>> Records(const nlohmann::json& values) {
  std::vector<GrammarQuestion> records;
  for (const nlohmann::json& value : values) {
    // One value that is no object rejects the whole set, while an empty list gives an empty
    // vector.
    if (!value.is_object()) return std::nullopt;
    records.push_back(value.get<GrammarQuestion>());
  }
  return records;
}

}  // namespace

std::optional<std::vector<GrammarQuestion>> GrammarQuestion::ParseList(const std::string& text) {
  try {
    const nlohmann::json parsed = nlohmann::json::parse(text);
    if (!parsed.is_array()) return std::nullopt;
    return Records(parsed);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<GrammarQuestion>> GrammarQuestion::ParseObject(const std::string& text) {
  try {
    const nlohmann::json parsed = nlohmann::json::parse(text);
    if (!parsed.is_object()) return std::nullopt;
    // The library iterates an object in the text order of its keys, "10" before "2", and this
    // decides the order of records with equal LevelNo.
    return Records(parsed);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// LevelNo serves for ranking alone: records numbered 7, 9, 9 land on levels 13, 3 and 8. The new
// levels are distinct, so emplace drops none.
std::map<int, GrammarQuestion> GrammarQuestion::ByLevel(std::vector<GrammarQuestion> records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const GrammarQuestion& a, const GrammarQuestion& b) { return a.LevelNo > b.LevelNo; });
  std::map<int, GrammarQuestion> set;
  for (std::size_t i = 0; i < records.size(); ++i) {
    GrammarQuestion question = records[i];
    question.LevelNo = kStartLevel + kInterval * static_cast<int>(i);
    set.emplace(question.LevelNo, std::move(question));
  }
  return set;
}
