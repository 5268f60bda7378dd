/*
 * Pins the exact results of the shared helpers, edge cases included: number and character
 * functions, CSV splitting, JSON and MD5 text, list helpers and file search. The plain tests pass
 * literals and compare whole results. The file tests run on a small directory tree that their
 * fixture builds before each test and removes afterwards.
 */
#include "game/core/Utilities.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace {

// A zero or negative first argument gives 1: (0, 6) yields 1, not 6, and (-4, 8) yields 1, not 4.
TEST(UtilitiesTest, GcdCountsDownAndFallsBackToOne) {
  struct Case { int a, b, expected; };
  for (const Case& c : {Case{0, 6, 1}, Case{4, 6, 2}, Case{7, 7, 7}, Case{12, 18, 6}, Case{1, 9, 1}, Case{-4, 8, 1}}) {
    EXPECT_EQ(Utilities::GCD(c.a, c.b), c.expected) << c.a << "," << c.b;
  }
}

// '[' is the code point right after 'Z', so it catches an upper bound that is one too wide. 'Ä'
// has a lower-case form but lies outside A to Z and must come back unchanged.
TEST(UtilitiesTest, CharToLowerTouchesOnlyAsciiCapitals) {
  EXPECT_EQ(Utilities::CharToLower(U'A'), U'a');
  EXPECT_EQ(Utilities::CharToLower(U'Z'), U'z');
  EXPECT_EQ(Utilities::CharToLower(U'Ä'), U'Ä');
  EXPECT_EQ(Utilities::CharToLower(U'['), U'[');
}

// The values fit cubic curves: 0.5^3 = 0.125 for easing in and 1 - 0.5^3 = 0.875 for easing out.
TEST(UtilitiesTest, EasingCurves) {
  EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);
  EXPECT_FLOAT_EQ(Utilities::EaseOut(1.0f), 1.0f);
}

TEST(UtilitiesTest, ParseCsvKeepsEmptyLinesFieldsAndCarriageReturns) {
  using Rows = std::vector<std::vector<std::string>>;
  // The newline at the end opens one more line, and an empty line still yields a row with one
  // empty field.
  EXPECT_EQ(Utilities::ParseCSVFile("a,b\n", ","), (Rows{{"a", "b"}, {""}}));
  // Only '\n' ends a line, so the '\r' stays in the last field.
  EXPECT_EQ(Utilities::ParseCSVFile("a,,b\r\n\nc", ","), (Rows{{"a", "", "b\r"}, {""}, {"c"}}));
  // Each character of the second argument is a separator of its own, so both ';' and ',' split.
  EXPECT_EQ(Utilities::ParseCSVFile("a;b,c", ";,"), (Rows{{"a", "b", "c"}}));
  EXPECT_EQ(Utilities::ParseCSVFile("", ","), (Rows{{""}}));
}

TEST(UtilitiesTest, ConvertToJsonStringWritesValidJson) {
  const nlohmann::json list = nlohmann::json::array({"x", true, 3});
  EXPECT_EQ(Utilities::ConvertToJsonString(list, false), R"(["x",true,3])");
  EXPECT_EQ(Utilities::ConvertToJsonString(list, true), R"([\"x\",true,3])");

  // ordered_json keeps the insertion order. Plain nlohmann::json sorts its keys and would put "a"
  // first, which breaks the exact text comparison below.
  nlohmann::ordered_json object;
  object["b\"key"] = "a \\ \"quoted\"\n text";
  object["a"] = 0.5;
  object["n"] = nullptr;
  const std::string text = Utilities::ConvertToJsonString(object, false);
  EXPECT_EQ(text, R"({"b\"key":"a \\ \"quoted\"\n text","a":0.5,"n":null})");
  EXPECT_EQ(nlohmann::ordered_json::parse(text), object);

  // With quote escapes the text is a valid JSON string body that unescapes to the plain text.
  const std::string escaped = Utilities::ConvertToJsonString(object, true);
  EXPECT_EQ(nlohmann::json::parse("\"" + escaped + "\"").get<std::string>(), text);
}

TEST(UtilitiesTest, Md5OfTextReplacesNonAsciiCharactersByQuestionMarks) {
  EXPECT_EQ(Utilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The two characters take two and three bytes in UTF-8, yet each becomes a single question mark:
  // the replacement goes by character, not by byte.
  EXPECT_EQ(Utilities::CalculateMD5Hash("caf\u00e9 \u20ac"), Utilities::CalculateMD5Hash("caf? ?"));
}

TEST(UtilitiesTest, ListHelpers) {
  std::vector<int> numbers{1, 2, 3, 4};
  EXPECT_EQ(Utilities::Map(numbers, [](int n) { return std::to_string(n * 2); }),
            (std::vector<std::string>{"2", "4", "6", "8"}));
  // Filter removes the elements for which the predicate holds, so the even numbers go and 1 and 3
  // stay.
  Utilities::Filter(numbers, [](int n) { return n % 2 == 0; });
  EXPECT_EQ(numbers, (std::vector<int>{1, 3}));

  int a = 1, b = 2;
  Utilities::SwapValue(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);

  engine::LogCapture capture;
  Utilities::PrintList(std::vector<int>{1, 2, 3});
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "1, 2, 3"));
}

TEST(UtilitiesTest, CompareListsConsumesMatchedPairs) {
  struct Case {
    std::vector<int> list1, list2;
    bool equal;
    std::vector<int> left1, left2;
  };
  const Case cases[] = {
      {{}, {}, true, {}, {}},
      {{1, 2, 2}, {2, 1, 2}, true, {}, {}},
      {{1, 2}, {1, 3}, false, {1, 2}, {1, 3}},     // the walk starts at 2 and fails at once
      {{3, 1}, {1, 2}, false, {3}, {2}},           // 1 is matched and removed before 3 fails
      {{1, 2}, {1, 2, 3}, false, {1, 2}, {1, 2, 3}},  // different counts: untouched
  };
  // Each case is copied because CompareLists takes matched elements out of the lists it is given.
  for (Case c : cases) {
    EXPECT_EQ(Utilities::CompareLists(c.list1, c.list2), c.equal);
    EXPECT_EQ(c.list1, c.left1);
    EXPECT_EQ(c.list2, c.left2);
  }
}

class UtilitiesFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name in the path keeps the tests of this fixture in separate directories.
    root = std::filesystem::temp_directory_path() /
           ("lorvane_utilities_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    Touch(root / "top.txt");
    Touch(root / "a" / "level.bytes");
    Touch(root / "a" / "deep" / "target.json");
    Touch(root / "b" / "target.txt");
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  static void Touch(const std::filesystem::path& p) {
    // An ofstream does not create missing parent directories; without this step the file would
    // silently not be written.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << "x";
  }
  std::filesystem::path root;
};

TEST_F(UtilitiesFilesTest, FindFileMatchesTheNameWithoutExtension) {
  EXPECT_EQ(Utilities::FindFile("top", root), root / "top.txt");
  EXPECT_EQ(Utilities::FindFile("level", root), root / "a" / "level.bytes");
  // Both a/deep/target.json and b/target.txt match, so only the stem is checked and which one
  // comes back is left open.
  const auto target = Utilities::FindFile("target", root);
  ASSERT_TRUE(target.has_value());
  EXPECT_EQ(target->stem(), "target");
  EXPECT_FALSE(Utilities::FindFile("Top", root).has_value());
  EXPECT_FALSE(Utilities::FindFile("top", root / "missing").has_value());
}

TEST_F(UtilitiesFilesTest, GetFilesRecursivelyGoesBreadthFirst) {
  const auto all = Utilities::GetFilesRecursively(root, "*");
  ASSERT_EQ(all.size(), 4u);
  // top.txt lies in the root and target.json two levels down, so breadth first puts them at the
  // ends. The order of the two files between them is not pinned.
  EXPECT_EQ(all.front(), root / "top.txt");
  EXPECT_EQ(all.back(), root / "a" / "deep" / "target.json");
  EXPECT_EQ(Utilities::GetFilesRecursively(root, "*.txt").size(), 2u);
  EXPECT_EQ(Utilities::GetFilesRecursively(root, "t?rget.*").size(), 2u);
  EXPECT_TRUE(Utilities::GetFilesRecursively(root / "missing", "*").empty());
}

}  // namespace
