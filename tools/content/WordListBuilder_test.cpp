#include "tools/content/WordListBuilder.h"

#include <gtest/gtest.h>

#include "game/content/LetterText.h"

namespace {

const WordSource& SourceOf(Language language) { return WordSources()[static_cast<std::size_t>(language)]; }

TEST(WordListBuilder, NormalisesWordsToTheLetterTable) {
  struct Case {
    Language language;
    const char* raw;
    const char* expected;  // nullptr: dropped
  };
  const Case cases[] = {
      {Language::EN, "house", "HOUSE"},
      {Language::EN, "Paris", nullptr},        // proper noun
      {Language::EN, "NASA", nullptr},         // abbreviation
      {Language::EN, "don't", nullptr},        // not a letter of the table
      {Language::EN, "a", nullptr},            // too short
      {Language::EN, "encyclopedia", nullptr}, // longer than any slot or wheel
      {Language::DE, "Haus", "HAUS"},          // German nouns are capitalised
      {Language::DE, "McDonald", nullptr},
      {Language::DE, "Straße", nullptr},       // ß stays ß and is not in the table
      {Language::DE, "Bär", "BÄR"},
      {Language::TR, "istanbul", "İSTANBUL"},
      {Language::TR, "ılık", "ILIK"},
      {Language::AZ, "şəkil", "ŞƏKİL"},
      {Language::FR, "café", "CAFE"},          // accents fold away, Ç and Œ stay
      {Language::FR, "cœur", "CŒUR"},
      {Language::FR, "garçon", "GARÇON"},
      {Language::ES, "niño", "NIÑO"},
      {Language::IT, "città", "CITTA"},
      {Language::RO, "țară", "TARA"},
      {Language::GR, "καλός", "ΚΑΛΟΣ"},
      {Language::JPH, "カタカナ", "かたかな"},  // readings come in katakana
      {Language::JPK, "カタカナ", "カタカナ"},
      {Language::JPK, "コーヒー", nullptr},    // the long-vowel mark is not a letter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.language)) + " " + c.raw);
    const Alphabet alphabet(c.language);
    const WordListBuilder builder(SourceOf(c.language), alphabet, {});
    const auto code = builder.Normalise(LetterText::ToCodePoints(c.raw));
    if (!c.expected) {
      EXPECT_FALSE(code) << alphabet.Utf8(*code);
    } else {
      ASSERT_TRUE(code);
      EXPECT_EQ(alphabet.Utf8(*code), c.expected);
    }
  }
}

TEST(WordListBuilder, EveryLanguageHasASourceInEnumOrder) {
  ASSERT_EQ(WordSources().size(), static_cast<std::size_t>(kLanguageCount));
  for (Language language : AllLanguages()) EXPECT_EQ(SourceOf(language).language, language);
}

TEST(WordListBuilder, AuthoredListsDropCommentsAndDuplicates) {
  const char* source = std::getenv("LORVANE_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "LORVANE_SOURCE_DIR not set";
  const Alphabet alphabet(Language::FI);
  const WordList list = WordListBuilder(SourceOf(Language::FI), alphabet, std::filesystem::path(source) / "assets").Build();
  ASSERT_GT(list.words.size(), 1000u);
  EXPECT_TRUE(std::is_sorted(list.words.begin(), list.words.end()));
  EXPECT_EQ(std::adjacent_find(list.words.begin(), list.words.end()), list.words.end());
}

}  // namespace

namespace {

TEST(WordListBuilder, EnglishLeavesOutExcludedWordsAndMarksCommonOnes) {
  const char* source = std::getenv("LORVANE_SOURCE_DIR");
  if (!source) GTEST_SKIP() << "LORVANE_SOURCE_DIR not set";
  const Alphabet alphabet(Language::EN);
  const WordList list =
      WordListBuilder(WordSources()[static_cast<std::size_t>(Language::EN)], alphabet, std::filesystem::path(source) / "assets")
          .Build();
  const auto has = [&](const std::vector<Code>& words, const char* w) {
    return std::binary_search(words.begin(), words.end(), *alphabet.Encode(LetterText::ToCodePoints(w)));
  };
  EXPECT_TRUE(has(list.words, "HOUSE"));
  EXPECT_FALSE(has(list.words, "NIGGER"));
  EXPECT_TRUE(has(list.common, "HOUSE"));
  EXPECT_FALSE(has(list.common, "NIGGER"));
  EXPECT_LT(list.common.size(), list.words.size());
  EXPECT_TRUE(std::includes(list.words.begin(), list.words.end(), list.common.begin(), list.common.end()));
}

}  // namespace
