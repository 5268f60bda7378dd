#include "platform/database/NodePartReader.h"

#include "engine/core/SafeJson.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using json = nlohmann::json;

TEST(NodePartReaderTest, KeepsTheValueAtThePathAsAWholeReadHasIt) {
  const std::string doc =
      R"({"EN":{"meta":{"0":{"Name":"A"}},"s1":{"1":"x","2":[1,{"k":2}]}},)"
      R"("DE":{"meta":{"0":{"Name":"B"}},"EN":5},"dup":{"v":1},"dup":{"v":2},"n":null,"f":2.5,)"
      R"( "br" : { "s" : "}]{[\"", "t" : [ true , -1e3 ] } , "k\"\u00e9" : "e" })";
  struct Case {
    const char* path;
    json expected;
  };
  const Case cases[] = {
      {"", json::parse(doc)},
      {"EN", json::parse(doc)["EN"]},
      {"EN/meta/0/Name", "A"},
      {"DE/meta", {{"0", {{"Name", "B"}}}}},
      {"DE/EN", 5},  // the same key deeper down is another node
      {"EN/s1/2", json::array({1, {{"k", 2}}})},
      {"EN/s1/2/1", nullptr},  // arrays are not walked by key
      {"EN/s1/1/x", nullptr},  // a leaf has no children
      {"FR", nullptr},
      {"EN/missing/deeper", nullptr},
      {"dup", {{"v", 2}}},  // the last of a repeated key
      {"f", 2.5},
  };
  for (const Case& c : cases) EXPECT_EQ(NodePartReader::Read(doc, ParsePath(c.path)), c.expected) << c.path;

  // Each top-level child's span holds that child's text, as a whole read has it.
  const json whole = json::parse(doc);
  const auto spans = NodePartReader::Index(doc);
  ASSERT_EQ(spans.size(), whole.size());
  for (const auto& [key, span] : spans)
    EXPECT_EQ(json::parse(doc.substr(span.offset, span.length)), whole[key]) << key;
  EXPECT_TRUE(spans.contains("k\"\u00e9"));
  for (const char* notAnObject : {"[1,{\"a\":2}]", " 7 ", "{ }"}) EXPECT_TRUE(NodePartReader::Index(notAnObject).empty());
}

TEST(NodePartReaderTest, ADamagedDocumentThrowsWhereverTheDamageIs) {
  const std::string deep = std::string(engine::SafeJson::kMaxDepth, '[') + std::string(engine::SafeJson::kMaxDepth, ']');
  const std::string capped = std::string(engine::SafeJson::kMaxDepth - 1, '[') + std::string(engine::SafeJson::kMaxDepth - 1, ']');
  const struct {
    std::string text;
    bool damaged;
  } cases[] = {
      {R"({"a":{"b":1},"c":)", true},        // cut short after the part
      {R"({"a":{"b":1}} trailing)", true},   // more after the document
      {R"({"a":{"b":1},"z":)" + deep + "}", true},
      {R"({"a":{"b":1},"z":)" + capped + "}", false},
      {"", true},
  };
  for (const auto& c : cases) {
    if (c.damaged) {
      EXPECT_ANY_THROW(NodePartReader::Read(c.text, ParsePath("a/b"))) << c.text.substr(0, 40);
      EXPECT_ANY_THROW(NodePartReader::Index(c.text)) << c.text.substr(0, 40);
    } else {
      EXPECT_EQ(NodePartReader::Read(c.text, ParsePath("a/b")), 1);
      EXPECT_EQ(NodePartReader::Index(c.text).size(), 2u);
    }
  }
}

}  // namespace
}  // namespace platform
