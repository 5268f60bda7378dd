/*
 * Checks the casing rules, the choice of culture from the stored language and the native language
 * names. The casing and name tests need no set-up, while the culture test replaces the
 * process-wide preferences and resets the process state before and after.
 */
#include "game/localisation/TextInfo.h"

#include <gtest/gtest.h>

#include "engine/core/MemoryPreferenceStore.h"
#include "engine/core/ProcessState.h"
#include "game/localisation/CultureReference.h"
#include "game/localisation/LanguageUtil.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

// Each row pairs a culture with a text; the same "istanbul ılık" appears under "tr" and "en-US" to
// show that only the culture decides between İ and I.
TEST(TextInfo, UpperCasesEachCodePointByItsCulture) {
  const struct {
    const char* culture;
    const char* text;
    const char* upper;
  } cases[] = {
      {"en-US", "Level 12: inside", "LEVEL 12: INSIDE"},
      {"en-US", "straße", "STRAßE"},  // simple mapping: ß has no single capital
      {"de", "Größe straße", "GRÖßE STRAßE"},
      {"tr", "istanbul ılık", "İSTANBUL ILIK"},
      {"az-Latn", "bir şəhər", "BİR ŞƏHƏR"},
      {"en-US", "istanbul ılık", "ISTANBUL ILIK"},
      {"el", "καλημέρα κόσμε ς", "ΚΑΛΗΜΈΡΑ ΚΌΣΜΕ Σ"},
      {"ru", "Привет, ёж", "ПРИВЕТ, ЁЖ"},
      {"ja", "にほんご abc", "にほんご ABC"},
      {"en-US", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TextInfo(c.culture).ToUpper(c.text), c.upper) << c.culture << " " << c.text;
  // The literals are split because "\xffb" would be read as one hex escape. The bad byte becomes
  // the three bytes of U+FFFD, and the letters around it are still upper-cased.
  EXPECT_EQ(TextInfo("en-US").ToUpper("a\xff" "b"), "A\xEF\xBF\xBD" "B");  // a damaged byte
}

TEST(CultureReference, FollowsTheStoredLanguage) {
  engine::ResetProcessState();
  engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
  EXPECT_EQ(CultureReference::GetTextInfo().CultureName(), "en-US");  // nothing stored: English
  const struct {
    Language language;
    const char* culture;
  } cases[] = {{Language::EN, "en-US"}, {Language::JPH, "ja"}, {Language::JPK, "ja"}, {Language::NO, "nn"},
               {Language::AZ, "az-Latn"}, {Language::TR, "tr"}, {Language::GR, "el"}};
  // GetTextInfo is asked again after each store, so a culture kept from an earlier call would fail
  // here.
  for (const auto& c : cases) {
    LS::Set(SKe::Language, c.language);
    EXPECT_EQ(CultureReference::GetTextInfo().CultureName(), c.culture) << static_cast<int>(c.language);
  }
  // A value outside the known languages falls back to English here, whereas the native name lookup
  // below throws for the same value.
  EXPECT_EQ(CultureReference::GetTextInfo(static_cast<Language>(31)).CultureName(), "en-US");
  engine::ResetProcessState();
}

TEST(LanguageUtil, NamesEachLanguageInItself) {
  EXPECT_EQ(LanguageUtil::GetNativeLanguageName(Language::EN), "English");
  EXPECT_EQ(LanguageUtil::GetNativeLanguageName(Language::RU), "Русский язык");
  EXPECT_EQ(LanguageUtil::GetNativeLanguageName(Language::UK), "Українська");
  EXPECT_THROW(LanguageUtil::GetNativeLanguageName(static_cast<Language>(31)), std::out_of_range);
}

}  // namespace
