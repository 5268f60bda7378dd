#include "game/content/LevelCodec.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/content/CharsLookup.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct ExpectedWord {
  const char* value;
  Direction direction;
  int x;
  int y;
};

void ExpectWords(const Level& level, const std::vector<ExpectedWord>& expected) {
  ASSERT_EQ(level.words.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(level.words[i].Value, expected[i].value);
    EXPECT_EQ(level.words[i].Direction, expected[i].direction);
    EXPECT_EQ(level.words[i].X, expected[i].x);
    EXPECT_EQ(level.words[i].Y, expected[i].y);
  }
}

// English codes: A 0, C 2, T 19. A 3x3 board: CAT across the top, ACT down from (1, 0), TA a bonus.
const std::vector<ExpectedWord> kCatWords = {
    {"CAT", Direction::Horizontal, 0, 0},
    {"ACT", Direction::Vertical, 1, 0},
    {"TA", Direction::None, -1, -1},
};
// Version 1: header 3 3 3 and the letters C A T; then per word a position byte and nibbles
// (length, then indices into C A T).
const Bytes kCatV1 = {3, 3, 3, 2, 0, 19, 0x80, 0x30, 0x12, 0x01, 0x31, 0x02, 0xFF, 0x22, 0x10};
// Version 2: the mark, the same header, then per word a position byte, a length and letter codes.
const Bytes kCatV2 = {255, 3, 3, 3, 2, 0, 19, 0x80, 3, 2, 0, 19, 0x01, 3, 0, 2, 19, 0xFF, 2, 19, 0};

TEST(LevelCodec, DecodesBothVersions) {
  for (const Bytes& bytes : {kCatV1, kCatV2}) {
    const auto result = LevelCodec::Decode(Language::EN, bytes);
    ASSERT_TRUE(result) << result.error;
    const Level& level = *result.level;
    EXPECT_EQ(level.Width, 3);
    EXPECT_EQ(level.Height, 3);
    EXPECT_EQ(level.Letters(), "CAT");
    EXPECT_EQ(level.ByteArray, bytes);
    ExpectWords(level, kCatWords);
  }
}

TEST(LevelCodec, EncodersWriteTheWorkedBytes) {
  Level level(Language::EN, std::string_view("cat"), 3, 3);
  for (const auto& w : kCatWords) level.Add(Word(w.value, w.direction, w.x, w.y));
  EXPECT_EQ(LevelCodec::EncodeV1(level), kCatV1);
  EXPECT_EQ(LevelCodec::EncodeV2(level), kCatV2);
}

TEST(LevelCodec, PositionBytes) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::vector<ExpectedWord> words;
  };
  const std::vector<Case> cases = {
      // 126 cells: one-byte positions; 128 is horizontal at cell 0, 0 vertical at cell 0, 255 none.
      {"one byte", {255, 126, 1, 1, 0, 0x80, 1, 0, 0x00, 1, 0, 0xFF, 1, 0},
       {{"A", Direction::Horizontal, 0, 0}, {"A", Direction::Vertical, 0, 0}, {"A", Direction::None, -1, -1}}},
      // 127 cells: two bytes little-endian; 0x8005 horizontal at cell 5, 65535 none.
      {"two bytes", {255, 127, 1, 1, 0, 0x05, 0x80, 1, 0, 0xFF, 0xFF, 1, 0},
       {{"A", Direction::Horizontal, 5, 0}, {"A", Direction::None, -1, -1}}},
      // A cell index is split by the width: cell 7 of a 3-wide board is (1, 2).
      {"cell to x y", {255, 3, 3, 1, 0, 0x87, 1, 0}, {{"A", Direction::Horizontal, 1, 2}}},
      // Version 1 lengths: 0 takes one byte, 3 takes two, 4 takes three.
      {"v1 lengths", {4, 4, 2, 0, 1, 0xFF, 0x00, 0x80, 0x30, 0x10, 0x84, 0x41, 0x00, 0x10},
       {{"", Direction::None, -1, -1}, {"ABA", Direction::Horizontal, 0, 0}, {"BAAB", Direction::Horizontal, 0, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = LevelCodec::Decode(Language::EN, c.bytes);
    ASSERT_TRUE(result) << result.error;
    ExpectWords(*result.level, c.words);
  }
}

TEST(LevelCodec, RejectsMalformedData) {
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"v1 short header", {3, 3}},
      {"v2 short header", {255, 3, 3}},
      {"letters cut", {255, 3, 3, 3, 2, 0}},
      {"v2 record letters cut", {255, 3, 3, 1, 0, 0x80, 3, 0, 0}},
      {"v2 record length missing", {255, 3, 3, 1, 0, 0x80}},
      {"two-byte position cut", {255, 127, 1, 1, 0, 0x05}},
      {"v1 record nibbles cut", {3, 3, 1, 0, 0x80, 0x30}},
      {"v1 index beyond level letters", {3, 3, 2, 0, 1, 0x80, 0x22, 0x00}},
      {"bad letter code in header", {255, 3, 3, 1, 26}},
      {"bad letter code in word", {255, 3, 3, 1, 0, 0xFF, 1, 200}},
      {"horizontal word leaves the board", {255, 3, 3, 1, 0, 0x81, 3, 0, 0, 0}},
      {"vertical word leaves the board", {255, 3, 3, 1, 0, 0x03, 3, 0, 0, 0}},
      {"start cell below the board", {255, 3, 3, 1, 0, 0x89, 1, 0}},
      {"zero-width board", {255, 0, 3, 1, 0, 0x80, 1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = LevelCodec::Decode(Language::EN, c.bytes);
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error.empty());
    EXPECT_THROW(LevelCodec::DecodeOrThrow(Language::EN, c.bytes), LevelFormatError);
  }
}

TEST(LevelCodec, RoundTripsLanguagesBeyondAscii) {
  // Turkish dotted and dotless I, and letters whose codes use the whole one-byte range.
  Level level(Language::TR, std::u32string(U"kiışİ"), 5, 2);
  level.Add(Word("kış", Direction::Horizontal, 0, 0, Language::TR));
  level.Add(Word("iş", Direction::Vertical, 4, 0, Language::TR));
  level.Add(Word("şık", Direction::None, -1, -1, Language::TR));
  EXPECT_EQ(level.Letters(), "KİIŞİ");
  for (const auto& bytes : {LevelCodec::EncodeV1(level), LevelCodec::EncodeV2(level)}) {
    const auto decoded = LevelCodec::DecodeOrThrow(Language::TR, bytes);
    EXPECT_EQ(decoded.letters, level.letters);
    EXPECT_EQ(decoded.words, level.words);
  }
  Level jp(Language::JPK, std::u32string(U"ニホンゴ"), 4, 1);
  jp.Add(Word("ニホンゴ", Direction::Horizontal, 0, 0));
  EXPECT_EQ(LevelCodec::DecodeOrThrow(Language::JPK, LevelCodec::EncodeV2(jp)).words, jp.words);
}

TEST(LevelCodec, EncodersRefuseWhatCannotBeRead) {
  Level outside(Language::EN, std::string_view("ABC"), 3, 3);
  outside.Add(Word("ABC", Direction::Horizontal, 1, 0));
  EXPECT_THROW(LevelCodec::EncodeV2(outside), LevelFormatError);

  Level foreign(Language::EN, std::string_view("ÄB"), 2, 1);
  EXPECT_THROW(LevelCodec::EncodeV2(foreign), LetterTableError);

  Level tooLong(Language::EN, std::string_view("A"), 16, 1);
  tooLong.Add(Word(std::string(16, 'A'), Direction::Horizontal, 0, 0));
  EXPECT_THROW(LevelCodec::EncodeV1(tooLong), LevelFormatError);
  EXPECT_NO_THROW(LevelCodec::EncodeV2(tooLong));

  Level notInLetters(Language::EN, std::string_view("AB"), 3, 1);
  notInLetters.Add(Word("ABC", Direction::Horizontal, 0, 0));
  EXPECT_THROW(LevelCodec::EncodeV1(notInLetters), LevelFormatError);
}

}  // namespace
