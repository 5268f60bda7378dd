#include "platform/core/Crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::crypto {
namespace {

using namespace std::string_literals;

TEST(Base64Url, DecodesOnlyTheOneEncodingOfEachText) {
  for (const std::string& plain : {""s, "A"s, "AB"s, "ABC"s, "ABCD"s, "\xff\xfe\x00\x01"s}) {
    std::string decoded;
    ASSERT_TRUE(Base64UrlDecode(Base64UrlEncode(plain), decoded)) << plain;
    EXPECT_EQ(decoded, plain);
  }
  struct Case {
    const char* text;
    bool decodes;
  };
  const Case cases[] = {
      {"QQ", true},     // "A"
      {"QR", false},    // "A" with a stray bit after its last byte
      {"QUI", true},    // "AB"
      {"QUJ", false},
      {"QUJD", true},   // "ABC": no bits left over
      {"Q", false},     // one character holds no byte
      {"QQ==", false},  // padding is not part of the URL alphabet
      {"Q+", false},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(Base64UrlDecode(c.text, out), c.decodes) << c.text;
  }
}

}  // namespace
}  // namespace platform::crypto
