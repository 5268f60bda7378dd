/*
 * Checks the letter tables through their public functions, in both directions and at the first
 * code past the end, and the letter text helpers on which the tables and word lists rely. The
 * first test covers all languages; the others use chosen letters and words.
 */
#include "game/content/CharsLookup.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/content/LetterText.h"

namespace {

TEST(CharsLookup, EveryTableIsUpperCaseInItsCultureAndCodesRoundTrip) {
  for (Language language : AllLanguages()) {
    SCOPED_TRACE(std::string(EnumName(language)));
    const auto table = CharsLookup::CharsForLanguage(language);
    ASSERT_FALSE(table.empty());
    for (std::size_t i = 0; i < table.size(); ++i) {
      EXPECT_EQ(LetterText::ToUpper(table[i], language), table[i]) << "letter " << i;
      EXPECT_EQ(CharsLookup::GetChar(language, static_cast<std::uint8_t>(i)), table[i]);
      EXPECT_EQ(CharsLookup::GetByte(language, table[i]), i);
    }
    // The length itself is the first invalid code: a table of 26 letters has the codes 0 to 25.
    EXPECT_THROW(CharsLookup::GetChar(language, static_cast<std::uint8_t>(table.size())), LetterTableError);
  }
}

TEST(CharsLookup, UnknownLetterIsAnErrorLoggedOnceTheMapExists) {
  engine::LogCapture capture;
  // Without this call the miss below would be the one that builds the map, and it would throw
  // without the logged message that is expected.
  CharsLookup::GetByte(Language::DE, U'A');  // builds the map
  EXPECT_THROW(CharsLookup::GetByte(Language::DE, U'ß'), LetterTableError);
  EXPECT_TRUE(capture.Contains("Language DE does not contain letter 'ß'"));
  EXPECT_FALSE(CharsLookup::Contains(Language::TR, U'Q'));
  EXPECT_TRUE(CharsLookup::Contains(Language::TR, U'İ'));
}

TEST(LetterText, UpperCasesPerCodePointInTheCulture) {
  struct Case {
    const char* in;
    std::optional<Language> culture;
    const char* out;
  };
  // Letters are mapped one for one, so ß stays as it is instead of becoming SS, and the final ς
  // becomes Σ like any other sigma. The same ilk gives İLK in Azerbaijani but ILK in English.
  const Case cases[] = {
      {"istanbul", Language::TR, "İSTANBUL"}, {"ılık", Language::TR, "ILIK"},
      {"ilk", Language::AZ, "İLK"},           {"ilk", Language::EN, "ILK"},
      {"straße", Language::DE, "STRAßE"},     {"σοφός", Language::GR, "ΣΟΦΌΣ"},
      {"ёлка", std::nullopt, "ЁЛКА"},         {"ひらがな", Language::JPH, "ひらがな"},
  };
  for (const auto& c : cases) EXPECT_EQ(LetterText::ToUpper(std::string_view(c.in), c.culture), c.out) << c.in;
  EXPECT_EQ(LetterText::Length("ÄÖÜ"), 3u);
  // 0xC3 opens a two-byte UTF-8 sequence whose second byte is missing, so the text is refused.
  EXPECT_THROW(LetterText::ToCodePoints("\xC3"), std::invalid_argument);
}

}  // namespace
