/*
 * Checks the JSON text of a report by parsing it back: field order, values that survive quotes,
 * control characters and broken text, and the date format. Each test builds its record through
 * Model, so only the word varies.
 */
#include "game/modes/ReportModel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

ReportModel Model(const std::string& word) {
  ReportModel model;
  model.Language = Language::DE;
  model.LevelHash = "d41d8cd98f00b204e9800998ecf8427e";
  model.Word = word;
  model.Type = ReportType::InvalidWord;
  model.LevelId = 25;
  model.UserId = "user-1";
  model.Date = engine::DateTime(2026, 3, 5, 14, 7, 9);
  return model;
}

TEST(ReportModel, TheRecordHoldsItsFieldsInOrderWhateverTheWordHolds) {
  const std::string hostile[] = {
      "WORD",
      R"(a","Type":"WordMissing)",  // tries to close the string and add a field
      "back\\slash",
      "line\nbreak\ttab",
      "}{][",
      "ÄÖÜß",
      "\x01\x1f",
  };
  for (const std::string& word : hostile) {
    const std::string text = Model(word).ToJson();
    // The ordered parser keeps the keys as written; plain nlohmann::json would sort them and hide
    // a wrong order.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text);
    ASSERT_TRUE(parsed.is_object()) << text;
    std::vector<std::string> keys;
    for (const auto& [key, value] : parsed.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Language", "LevelHash", "Word", "Type", "LevelId", "UserId", "Date"}));
    EXPECT_EQ(parsed["Word"], word);
    EXPECT_EQ(parsed["Type"], "InvalidWord");
    EXPECT_EQ(parsed["Language"], "DE");
    EXPECT_EQ(parsed["LevelId"], 25);
    EXPECT_EQ(parsed["UserId"], "user-1");
  }
}

TEST(ReportModel, AWordThatIsNoValidTextStillGivesARecord) {
  // The bytes FF and FE never occur in UTF-8, so a strict dump would throw here. The word comes
  // back altered, hence only its type is checked.
  const nlohmann::json parsed = nlohmann::json::parse(Model(std::string("ab\xff\xfe", 4)).ToJson());
  EXPECT_TRUE(parsed["Word"].is_string());
  EXPECT_EQ(parsed["Type"], "InvalidWord");
}

TEST(ReportModel, TheDateIsIsoTextWithItsFraction) {
  const nlohmann::json parsed = nlohmann::json::parse(Model("WORD").ToJson());
  const std::string date = parsed["Date"];
  // A match at position 0 tests the start of the text only, leaving the offset after the fraction
  // open.
  EXPECT_EQ(date.rfind("2026-03-05T14:07:09.0000000", 0), 0u) << date;
}

}  // namespace
