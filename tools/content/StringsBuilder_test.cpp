/*
 * Checks the text parser and encoder on small in-memory inputs, then parses the real language
 * files when the environment says where they are. The parser tests cover accepted syntax and the
 * exact error messages; the encoder test reads the produced buffer back by id.
 */
#include "tools/content/StringsBuilder.h"

#include "game/core/Language.h"

#include <gtest/gtest.h>

#include <flatbuffers/flexbuffers.h>

#include <cstdlib>
#include <string>

namespace {

// One input mixes the accepted forms: byte order mark, comment, blank line, missing spaces around
// "=", "\r", escapes, a non-ASCII name, an empty text and a second "=".
TEST(StringsBuilder, ReadsNamesTextsAndEscapes) {
  const auto texts = StringsBuilder::ParseText(
      "\xEF\xBB\xBF# a comment\n"
      "\n"
      "PlayText = Play\n"
      "  LevelText=Level {0} - XXX  \r\n"
      "Intro11Text = Well done!|Line\\ntwo|\\sspaced\\s\n"
      "Dombås = Dombås\n"
      "ErrorText =\n"
      "SendText = a = b \\\\ c\n",
      "EN.txt");
  EXPECT_EQ(texts.at(TextNames::PlayText), "Play");
  EXPECT_EQ(texts.at(TextNames::LevelText), "Level {0} - XXX");
  EXPECT_EQ(texts.at(TextNames::Intro11Text), "Well done!|Line\ntwo| spaced ");
  EXPECT_EQ(texts.at(TextNames::Dombås), "Dombås");
  EXPECT_EQ(texts.at(TextNames::ErrorText), "");
  EXPECT_EQ(texts.at(TextNames::SendText), "a = b \\ c");
  // Six entries for eight lines: the comment and the blank line add none.
  EXPECT_EQ(texts.size(), 6u);
}

TEST(StringsBuilder, RefusesBadLinesWithTheirPlace) {
  // Messages are compared whole, so rewording one in ParseText means changing it here. The second
  // case starts with a blank line to show that such lines count, and its name differs from a real
  // one only in case.
  const struct {
    const char* content;
    const char* message;
  } cases[] = {
      {"PlayText Play\n", "DE.txt:1: expected \"name = text\""},
      {"\nPlaytext = x\n", "DE.txt:2: no text is named \"Playtext\""},
      {"PlayText = a\nPlayText = b\n", "DE.txt:2: \"PlayText\" is given twice"},
      {"PlayText = a\\q\n", "DE.txt:1: unknown escape \\q"},
      {"PlayText = a\\\n", "DE.txt:1: a backslash ends the line"},
  };
  for (const auto& c : cases) {
    try {
      StringsBuilder::ParseText(c.content, "DE.txt");
      // Reached only when the bad line was accepted without an exception.
      ADD_FAILURE() << c.content;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(StringsBuilder, EncodesEveryIdWithTheEnglishTextWhereOneIsMissing) {
  const auto bytes = StringsBuilder::Encode({{TextNames::PlayText, "Spielen"}, {TextNames::ErrorText, ""}},
                                            {{TextNames::PlayText, "Play"}, {TextNames::NextText, "Next"},
                                             {TextNames::ErrorText, "Error"}});
  // A fatal check, since the reads below rely on a well-formed buffer.
  ASSERT_TRUE(flexbuffers::VerifyBuffer(bytes.data(), bytes.size()));
  const auto root = flexbuffers::GetRoot(bytes).AsVector();
  ASSERT_EQ(root.size(), static_cast<std::size_t>(kTextNamesCount));
  EXPECT_EQ(root[static_cast<std::size_t>(TextNames::PlayText)].AsString().str(), "Spielen");
  EXPECT_EQ(root[static_cast<std::size_t>(TextNames::NextText)].AsString().str(), "Next");
  EXPECT_EQ(root[static_cast<std::size_t>(TextNames::ErrorText)].AsString().str(), "");  // empty on purpose
  // In neither map, so the slot exists but is empty.
  EXPECT_EQ(root[static_cast<std::size_t>(TextNames::lv_desc3)].AsString().str(), "");
}

TEST(StringsBuilder, EveryLanguageFileOfTheSourceTreeReads) {
  const char* source = std::getenv("LORVANE_SOURCE_DIR");
  // Without the variable the test is skipped rather than failed.
  if (!source) GTEST_SKIP() << "LORVANE_SOURCE_DIR not set";
  for (Language language : AllLanguages()) {
    const auto file = std::filesystem::path(source) / "assets" / "texts" / (std::string(EnumName(language)) + ".txt");
    EXPECT_NO_THROW(StringsBuilder::Parse(file)) << file;
  }
}

}  // namespace
