/*
 * Runs Base64 both ways over one table of text and byte pairs, then checks that wrapped text still
 * decodes and malformed text gives none.
 */
#include "engine/core/Base64.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Base64, EncodesAndDecodesStrictly) {
  struct Case {
    std::string text;
    Bytes bytes;
  };
  const std::vector<Case> round = {
      {"", {}}, {"/w==", {255}}, {"/+8=", {255, 239}}, {"AAEC", {0, 1, 2}}, {"TWFu", {'M', 'a', 'n'}},
  };
  for (const auto& c : round) {
    EXPECT_EQ(engine::Base64::Encode(c.bytes), c.text);
    EXPECT_EQ(engine::Base64::Decode(c.text), c.bytes) << c.text;
  }
  EXPECT_EQ(engine::Base64::Decode(" AA\r\nEC\t"), (Bytes{0, 1, 2}));
  // "AA==AA==" holds two groups that are each well formed, yet padding may only end the text.
  for (const char* bad : {"A", "AAA", "AA=A", "A===", "AA==AA==", "AAE-", "AAE_", "AA==\"", "=AAA"})
    EXPECT_FALSE(engine::Base64::Decode(bad)) << bad;
}

}  // namespace
