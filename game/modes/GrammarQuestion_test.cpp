/*
 * Checks how downloaded or built-in JSON becomes the set of questions keyed by level. Records are
 * parsed from a list or from an object, then ordered by their own level number from the highest
 * down and dealt out to levels 3, 8, 13 and so on. Text of the wrong shape has to give no records
 * at all.
 */
#include "game/modes/GrammarQuestion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The question goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string Record(int number, int level, const std::string& question) {
  return R"({"QuestionNo":)" + std::to_string(number) + R"(,"LevelNo":)" + std::to_string(level) +
         R"(,"Question":")" + question + R"(","CorrectAnswer":"goes","WrongAnswer":"go","Language":0})";
}

TEST(GrammarQuestion, RecordsNumberedOneToFortyGiveEveryFifthLevelFromThreeTheHighestFirst) {
  std::string list = "[";
  for (int n = 1; n <= 40; ++n) list += (n > 1 ? "," : "") + Record(n, n, "q" + std::to_string(n));
  list += "]";
  const auto records = GrammarQuestion::ParseList(list);
  ASSERT_TRUE(records);
  const auto set = GrammarQuestion::ByLevel(*records);
  ASSERT_EQ(set.size(), 40u);
  EXPECT_EQ(set.begin()->first, 3);
  // Forty records take the keys 3 + 5 * i for i from 0 to 39, so the last is 3 + 195 = 198.
  EXPECT_EQ(set.rbegin()->first, 198);
  EXPECT_EQ(set.at(3).Question, "q40");
  EXPECT_EQ(set.at(8).Question, "q39");
  EXPECT_EQ(set.at(198).Question, "q1");
  // This record was written with level number 1; the set overwrites it with the key it was given.
  EXPECT_EQ(set.at(198).LevelNo, 198);
  EXPECT_FALSE(set.contains(4));
}

// The 9 comes first and takes level 3; the two 5s follow in input order at 8 and 13.
TEST(GrammarQuestion, EqualNumbersKeepTheirOrder) {
  const auto set = GrammarQuestion::ByLevel(*GrammarQuestion::ParseList(
      "[" + Record(1, 5, "a") + "," + Record(2, 5, "b") + "," + Record(3, 9, "c") + "]"));
  ASSERT_EQ(set.size(), 3u);
  EXPECT_EQ(set.at(3).Question, "c");
  EXPECT_EQ(set.at(8).Question, "a");
  EXPECT_EQ(set.at(13).Question, "b");
}

TEST(GrammarQuestion, TheDownloadedObjectIgnoresItsKeysAndBadTextGivesNone) {
  const auto records =
      GrammarQuestion::ParseObject(R"({"100":)" + Record(1, 2, "low") + R"(,"1":)" + Record(2, 7, "high") + "}");
  ASSERT_TRUE(records);
  const auto set = GrammarQuestion::ByLevel(*records);
  EXPECT_EQ(set.at(3).Question, "high");
  EXPECT_EQ(set.at(8).Question, "low");
  struct Case {
    const char* text;
    bool list;
  };
  // The flag picks the parser, so valid JSON of the other parser's shape is tried as well.
  const Case bad[] = {{"", true}, {"{", true}, {"{}", true}, {"[1,2]", true}, {"[]", false}, {"null", false},
                      {"[{\"QuestionNo\":1}]", false}};
  for (const Case& c : bad) {
    EXPECT_FALSE(c.list ? GrammarQuestion::ParseList(c.text) : GrammarQuestion::ParseObject(c.text)) << c.text;
  }
}

}  // namespace
