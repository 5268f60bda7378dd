// The built text tables: every language has all texts, its own words on the main road and the tour,
// and the English text where it has none of its own.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/StorageTestFixture.h"

namespace {

class StringsDocumentsTest : public StorageTestFixture {};

// Reads the real built documents, not fixture ones, and compares each language with English by id.
TEST_F(StringsDocumentsTest, EveryLanguageReadsWithEnglishFallBack) {
  // The documents are a build product, so a tree without them skips the test and does not fail.
  if (!engine::Resources::Exists("LanguageData/EN/strings")) GTEST_SKIP() << "content not built";
  const auto english = [](TextNames id) { return TextLocalisation::Text(id, Language::EN); };
  // Set before the first lookup: English texts then come from the current document, while other
  // languages are loaded and verified again on each call.
  AS::Language = Language::EN;
  EXPECT_EQ(english(TextNames::PlayText), "Play");
  EXPECT_EQ(english(TextNames::multitext65), "January");
  EXPECT_EQ(english(TextNames::NewZealand), "New Zealand");
  EXPECT_EQ(english(TextNames::Dombås), "Dombås");
  EXPECT_EQ(english(TextNames::ingame278), "Calm day in Lake Carezza, South Tyrol");
  // The placeholders must survive in the stored text, because code such as LocalisedText searches
  // for "XXX" literally.
  EXPECT_NE(english(TextNames::ingame197).find("XXX"), std::string::npos);
  EXPECT_NE(english(TextNames::RateNegative1Text).find('|'), std::string::npos);
  EXPECT_NE(english(TextNames::ccExpeditionName).find("{Location}"), std::string::npos);

  for (Language language : AllLanguages()) {
    // Names the language in every failure message of this round, since the same checks run for
    // each one.
    SCOPED_TRACE(std::string(EnumName(language)));
    const auto text = [&](TextNames id) { return TextLocalisation::Text(id, language); };
    // Text throws for an id beyond the end, so this lookup also fails for a document that is too
    // short. Equality with English shows the fallback at work.
    EXPECT_EQ(text(TextNames::lv_desc3), english(TextNames::lv_desc3));  // the last id is there
    if (language != Language::EN) {
      EXPECT_NE(text(TextNames::ingame51), english(TextNames::ingame51));
      EXPECT_NE(text(TextNames::ingame278), english(TextNames::ingame278));  // the tour reads in every language
    }
    // These may equal the English text, so they are only required not to be empty.
    for (TextNames id : {TextNames::PlayText, TextNames::LanguageSelectionText, TextNames::LevelText,
                         TextNames::multitext76, TextNames::RibbonText16, TextNames::Italy, TextNames::USA})
      EXPECT_FALSE(text(id).empty()) << EnumName(id);
    // The checks below demand a difference from English, which English itself cannot meet.
    if (language == Language::EN) continue;
    EXPECT_NE(text(TextNames::SettingsText), english(TextNames::SettingsText));
    EXPECT_NE(text(TextNames::multitext65), english(TextNames::multitext65));
    EXPECT_NE(text(TextNames::Germany), english(TextNames::Germany));
  }
  EXPECT_EQ(TextLocalisation::Text(TextNames::SettingsText, Language::RU), "Настройки");
  EXPECT_EQ(TextLocalisation::Text(TextNames::multitext65, Language::GR), "Ιανουάριος");
  EXPECT_EQ(TextLocalisation::Text(TextNames::ingame278, Language::DE), "Ruhiger Tag am Karersee, Südtirol");
  EXPECT_EQ(TextLocalisation::Text(TextNames::ingame52, Language::FR), "Défi du soir");
  // Both Japanese variants must give the same text for this id.
  EXPECT_EQ(TextLocalisation::Text(TextNames::ingame_cc554, Language::JPK), TextLocalisation::Text(TextNames::ingame_cc554, Language::JPH));
  EXPECT_EQ(TextLocalisation::Text(TextNames::Alps, Language::DE), "Alpen");
  EXPECT_EQ(TextLocalisation::Text(TextNames::Zermatt, Language::DE), "Zermatt");  // a name that stays
  // The same place name stays as it is in German but is written in Cyrillic in Russian, so an
  // unchanged name is not in itself a missing translation.
  EXPECT_EQ(TextLocalisation::Text(TextNames::Zermatt, Language::RU), "Церматт");
}

}  // namespace
