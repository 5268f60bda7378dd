/*
 * Pins the edges of SafeJson: the last accepted and first refused depth, for parsing and for built
 * documents, and the ends of the 32-bit range.
 */
#include "engine/core/SafeJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::SafeJson;
using nlohmann::json;

// Nested(3) gives "[[[]]]", a document exactly that many levels deep.
std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

TEST(SafeJson, ParsesUpToTheDepthCapAndRefusesDeeper) {
  EXPECT_EQ(SafeJson::Parse(R"({"a":[1,{"b":2}]})"), json::parse(R"({"a":[1,{"b":2}]})"));
  EXPECT_NO_THROW(SafeJson::Parse(Nested(SafeJson::kMaxDepth)));
  EXPECT_THROW(SafeJson::Parse(Nested(SafeJson::kMaxDepth + 1)), engine::JsonTooDeep);
  // Far deeper than any stack holds: refused before it is built, and not a crash.
  EXPECT_THROW(SafeJson::Parse(Nested(100000)), engine::JsonTooDeep);
  EXPECT_THROW(SafeJson::Parse<nlohmann::ordered_json>(Nested(100000)), engine::JsonTooDeep);
  EXPECT_THROW(SafeJson::Parse("{\"a\":"), json::parse_error);
  EXPECT_NO_THROW(SafeJson::Parse("[[1]]", 2));
  // The parser reports the inner array's start at depth 1, counting from 0, which already reaches
  // the cap of 1.
  EXPECT_THROW(SafeJson::Parse("[[1]]", 1), engine::JsonTooDeep);
}

TEST(SafeJson, MeasuresTheDepthOfABuiltDocument) {
  EXPECT_TRUE(SafeJson::WithinDepth(json(5), 0));
  EXPECT_TRUE(SafeJson::WithinDepth(json::parse("[[1]]"), 2));
  EXPECT_FALSE(SafeJson::WithinDepth(json::parse("[[1]]"), 1));
  // The empty innermost object counts as a level, so this document is 3 deep.
  EXPECT_FALSE(SafeJson::WithinDepth(json::parse(R"({"a":{"b":{}}})"), 2));
  // Wraps the array 20000 times, giving 20001 levels, without the parser. Moving the child at each
  // round avoids a recursive copy of everything built so far.
  json deep = json::array();
  for (int i = 0; i < 20000; ++i) {
    json parent = json::array();
    parent.push_back(std::move(deep));
    deep = std::move(parent);
  }
  EXPECT_FALSE(SafeJson::WithinDepth(deep));
}

TEST(SafeJson, ReadsOnlyWholeNumbersThatFitIn32Bits) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> expected;
  };
  // An empty expectation means none. The pairs around each limit differ by one: 2147483647 is read
  // and 2147483648 is not. "12.0" takes the float branch and "18446744073709551615" the unsigned
  // one.
  const Case cases[] = {
      {"0", 0},           {"-5", -5},           {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"12.0", 12},       {"2147483648", {}},   {"-2147483649", {}},        {"1e10", {}},
      {"-1e10", {}},      {"2.5", {}},          {"\"3\"", {}},              {"null", {}},
      {"true", {}},       {"18446744073709551615", {}}, {"1e400", {}},
  };
  for (const auto& c : cases) {
    json value;
    try {
      value = json::parse(c.text);
    } catch (const json::exception&) {
      value = json();  // 1e400 does not parse into a finite number in every version
    }
    EXPECT_EQ(SafeJson::WholeInt32(value), c.expected) << c.text;
    EXPECT_EQ(SafeJson::WholeInt32(nlohmann::ordered_json(value)), c.expected) << c.text;
  }
}

}  // namespace
