/*
 * Checks how levels get from bytes and text back to Level objects, using samples encoded by
 * LevelCodec so that expected values come from the same format. The fixture supplies temporary
 * folders and a log. Tests write packs or level files there, read them through LevelLoader and
 * compare letters, words and set name. FromBase64 and the pack calls report failure by throwing,
 * while FromText and FromFile give none and write a log line, so the log is cleared before each
 * check that depends on it.
 */
#include "game/content/LevelLoader.h"

#include <gtest/gtest.h>

#include "engine/core/Base64.h"
#include "game/content/ContentTestFixture_test.h"
#include "game/content/LetterText.h"
#include "game/content/LevelCodec.h"

namespace {

class LevelLoaderTest : public ContentTestFixture {
 protected:
  // The pack cache is static and outlives a test object. Without this, a later test asking for the
  // same language would get the levels of an earlier test instead of its own files.
  void TearDown() override { LevelLoader::Clear(); }

  static Level Sample(const char32_t* letters) {
    Level level(Language::EN, letters, 4, 2);
    // One word placed on the board and one with no direction and position -1, -1, so each round
    // trip covers both kinds of record.
    level.Add(Word(LetterText::ToUtf8(letters), Direction::Horizontal, 0, 0));
    level.Add(Word("AB", Direction::None, -1, -1));
    return level;
  }
  // A pack of the given levels, offset[i] being where level i + 1 begins, plus trailing bytes.
  void WritePack(const std::string& lang, const std::vector<Level>& levels, std::vector<std::uint8_t> trailing = {}) {
    std::vector<std::uint8_t> blob, offsets;
    for (const Level& level : levels) {
      const auto start = static_cast<std::uint32_t>(blob.size());
      // Lowest byte first: a level that begins at byte 300 (0x012C) is written as 44, 1, 0, 0.
      for (int b = 0; b < 4; ++b) offsets.push_back(static_cast<std::uint8_t>(start >> (8 * b)));
      const auto bytes = LevelCodec::EncodeV2(level);
      blob.insert(blob.end(), bytes.begin(), bytes.end());
    }
    // No offset is written for these bytes, so they fall into the range of the last level, which
    // has no following offset to end it.
    blob.insert(blob.end(), trailing.begin(), trailing.end());
    // Three levels give 13 offset bytes, and 13 / 4 leaves 3 whole numbers, the count BuiltInPack
    // expects.
    offsets.push_back(0xAA);  // a partial number at the end is not counted
    WriteFile(resources.path() / ("LanguageData/" + lang + "/" + lang + ".bytes"), blob);
    WriteFile(resources.path() / ("LanguageData/" + lang + "/" + lang + "_offsets.bytes"), offsets);
  }
};

std::string Base64Of(const Level& level) { return engine::Base64::Encode(LevelCodec::EncodeV2(level)); }

TEST_F(LevelLoaderTest, TextFormsOfALevel) {
  const Level level = Sample(U"ABCD");
  const std::string b64 = Base64Of(level);
  struct Case {
    std::string text;
    bool decodes;
  };
  const std::vector<Case> cases = {
      {"base64encoded|" + b64, true},
      {"base64encoded|" + b64 + "|extra", true},
      {"\"" + b64 + "\"|anything", true},  // the first piece, quotes trimmed
      {b64, false},                        // no "|": nothing to decode
      {"base64encoded|not base64!", false},
      {"base64encoded|" + engine::Base64::Encode(std::vector<std::uint8_t>{255, 4, 2}), false},  // short header
  };
  for (const auto& c : cases) {
    // Cleared for each case, as a line left by an earlier failing case would make a later decoding
    // one look reported.
    app.log().Clear();
    const auto decoded = LevelLoader::FromText(Language::EN, c.text, "classic");
    EXPECT_EQ(decoded.has_value(), c.decodes) << c.text;
    EXPECT_EQ(app.log().Contains("Level.FromText"), !c.decodes) << c.text;  // failures are reported
    if (decoded) {
      EXPECT_EQ(decoded->words, level.words);
      EXPECT_EQ(decoded->LevelsetName, "classic");
      // The decoded level also keeps the binary form it was read from, not the Base64 text.
      EXPECT_EQ(decoded->ByteArray, LevelCodec::EncodeV2(level));
    }
  }
  // Here the quotes enclose the mark as well; they still go, because removing the mark leaves the
  // quoted Base64 between them.
  EXPECT_EQ(LevelLoader::FromBase64("\"base64encoded|" + b64 + "\"", Language::EN).words, level.words);
  EXPECT_THROW(LevelLoader::FromBase64("base64encoded|@@@@", Language::EN), LevelFormatError);
}

TEST_F(LevelLoaderTest, RejectedRemoteLevelsGoTheFailureWay) {
  // A placed word running off a 2 x 1 board, and a record cut short.
  const std::vector<std::uint8_t> offBoard = {255, 2, 1, 2, 0, 1, 0x80, 3, 0, 1, 0};
  const std::vector<std::uint8_t> truncated = {255, 2, 1, 2, 0, 1, 0x80, 2, 0};
  const std::vector<std::uint8_t> badLetter = {255, 2, 1, 1, 200};
  for (const auto& bytes : {offBoard, truncated, badLetter}) {
    const std::string text = "base64encoded|" + engine::Base64::Encode(bytes);
    // Each array is valid Base64 once encoded, so the failure has to come from decoding the level.
    // The direct call throws it; FromText turns the same failure into none plus a log line.
    EXPECT_THROW(LevelLoader::FromBase64(text, Language::EN), LevelFormatError);
    app.log().Clear();
    EXPECT_FALSE(LevelLoader::FromText(Language::EN, text, ""));
    EXPECT_TRUE(app.log().Contains("Level.FromText"));
  }
}

TEST_F(LevelLoaderTest, LevelFiles) {
  const Level level = Sample(U"WXYZ");
  const auto folder = Persistent() / "Levels" / "EN" / "classic";
  WriteFile(folder / "1.bytes", "base64encoded|" + Base64Of(level));
  WriteFile(folder / "2.bytes", LevelCodec::EncodeV2(level));  // raw bytes, no "|"
  // The third file exists but holds no complete level, which separates a damaged file (reported)
  // from an absent one (quiet).
  WriteFile(folder / "3.bytes", std::vector<std::uint8_t>{255, 9, 9});

  for (const char* name : {"1.bytes", "2.bytes"}) {
    const auto decoded = LevelLoader::FromFile(Language::EN, folder / name, "classic");
    ASSERT_TRUE(decoded) << name;
    EXPECT_EQ(decoded->Letters(), "WXYZ");
    EXPECT_EQ(decoded->LevelsetName, "classic");
  }
  app.log().Clear();
  EXPECT_FALSE(LevelLoader::FromFile(Language::EN, folder / "4.bytes", "classic"));
  EXPECT_TRUE(app.log().Lines().empty());  // a missing file is no failure
  EXPECT_FALSE(LevelLoader::FromFile(Language::EN, folder / "3.bytes", "classic"));
  EXPECT_TRUE(app.log().Contains("Level.FromFile"));
  app.log().Clear();
  EXPECT_FALSE(LevelLoader::FromFile(Language::EN, Persistent() / "Levels" / "EN" / "other" / "1.bytes", "other"));
  EXPECT_TRUE(app.log().Contains("Level.FromFile"));  // a missing folder is
}

TEST_F(LevelLoaderTest, BuiltInPack) {
  WritePack("EN", {Sample(U"ONE"), Sample(U"TWO"), Sample(U"SIX")}, {0, 0});
  WritePack("DE", {Sample(U"DREI")});
  EXPECT_EQ(LevelLoader::LoadLevel(Language::EN, 1).Letters(), "ONE");
  EXPECT_EQ(LevelLoader::LoadLevel(Language::EN, 2).Letters(), "TWO");
  // The last level runs to the end of the blob: the two trailing bytes read as one more record
  // (position byte 0, length 0).
  const Level last = LevelLoader::LoadLevel(Language::EN, 3);
  EXPECT_EQ(last.Letters(), "SIX");
  // Two words come from Sample and the third from the trailing bytes.
  ASSERT_EQ(last.words.size(), 3u);
  EXPECT_EQ(last.words[2], Word("", Direction::Vertical, 0, 0));
  EXPECT_THROW(LevelLoader::LoadLevel(Language::EN, 0), LevelFormatError);  // an empty range
  // The pack has three levels, so 4 is the first number past its end and fails with another
  // exception type than 0 does.
  EXPECT_THROW(LevelLoader::LoadLevel(Language::EN, 4), std::out_of_range);
  EXPECT_EQ(LevelLoader::NumberOfLevels(Language::EN), 3);

  // The cached pack is reused for the same language and replaced for another.
  std::filesystem::remove_all(resources.path() / "LanguageData" / "EN");
  // With the EN files gone, this can only succeed from memory. Loading DE then replaces the single
  // cached pack, so the next EN request has to go back to the removed files and throws.
  EXPECT_EQ(LevelLoader::LoadLevel(Language::EN, 1).Letters(), "ONE");
  EXPECT_EQ(LevelLoader::LoadLevel(Language::DE, 1).Letters(), "DREI");
  EXPECT_THROW(LevelLoader::LoadLevel(Language::EN, 1), std::runtime_error);  // missing pack
}

}  // namespace
