/*
 * Tests text lookup, month names, listener notification and failure handling of the text catalogue
 * against small language documents written by the fixture. SetUp writes English, German and
 * Turkish documents before each test, so a language such as French stays without one until a test
 * writes it. The tests tell two settings apart: the language whose texts are loaded, seen through
 * AS::Language, and the stored one, which decides the capitals. Ids without a text in a document
 * come back as the language code and the number, and several expectations rely on that.
 */
#include "game/localisation/TextLocalisation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/localisation/StringsFixture_test.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageTestFixture.h"

namespace {

// Counts its notifications and then runs an optional action, so a test can change the set of
// listeners in the middle of a notification.
class Listener : public ILocalisationChangedListener {
 public:
  explicit Listener(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}
  void LocalisationChanged() override {
    ++calls;
    if (onChange_) onChange_();
  }
  int calls = 0;

 private:
  std::function<void()> onChange_;
};

class TextLocalisationTest : public StorageTestFixture {
 protected:
  void SetUp() override {
    StorageTestFixture::SetUp();
    // It differs from the English that the first lookup loads, so the first test can see that the
    // lookup itself sets the application language.
    AS::Language = Language::AZ;  // as at start, before the application state is set
    strings.Write(Language::EN, {{TextNames::PlayText, "Play"}, {TextNames::LevelText, "inside"},
                                 {TextNames::multitext65, "January"}, {TextNames::multitext76, "December"}});
    strings.Write(Language::DE, {{TextNames::PlayText, "Spielen"}, {TextNames::LevelText, "Straße"}});
    strings.Write(Language::TR, {{TextNames::PlayText, "Oyna"}});
  }
  StringsFixture strings;
};

TEST_F(TextLocalisationTest, FirstLookupLoadsTheStoredLanguage) {
  EXPECT_EQ(TextLocalisation::Text(TextNames::PlayText), "Play");
  EXPECT_EQ(AS::Language, Language::EN);
  EXPECT_EQ(TextLocalisation::Text(static_cast<TextNames>(1422)), "EN:1422");
}

TEST_F(TextLocalisationTest, LooksUpInAnotherLanguageWithoutSwitching) {
  EXPECT_EQ(TextLocalisation::Text(TextNames::PlayText, Language::EN), "Play");
  EXPECT_EQ(TextLocalisation::Text(TextNames::PlayText, Language::DE), "Spielen");
  EXPECT_EQ(TextLocalisation::Text(TextNames::PlayText), "Play");
  // Capitals follow the stored language, not the language the text is in.
  EXPECT_EQ(TextLocalisation::Text(TextNames::LevelText, Language::DE, true), "STRAßE");
  LS::Set(SKe::Language, Language::TR);
  // Storing Turkish does not reload the texts: the word is still the English "inside", but each i
  // becomes a dotted capital under Turkish rules.
  EXPECT_EQ(TextLocalisation::Text(TextNames::LevelText, true), "İNSİDE");
  EXPECT_EQ(TextLocalisation::Text(TextNames::LevelText, Language::DE), "Straße");
}

TEST_F(TextLocalisationTest, MonthsAreTheTwelveMonthTexts) {
  EXPECT_EQ(TextLocalisation::GetMonthText(1), "January");
  EXPECT_EQ(TextLocalisation::GetMonthText(12, true), "DECEMBER");
  // January is id 434, so February is 434 + 1 = 435; the document has no text there and the
  // placeholder shows the id used.
  EXPECT_EQ(TextLocalisation::GetMonthText(2), "EN:435");
  EXPECT_THROW(TextLocalisation::GetMonthText(0), std::out_of_range);
  EXPECT_THROW(TextLocalisation::GetMonthText(13), std::out_of_range);
}

TEST_F(TextLocalisationTest, TheLanguageSwitchReloadsAndTellsListenersOverACopy) {
  Listener later;
  Listener* laterPtr = &later;
  // The zero counts below hold only if first is told before later, and leaving before self.
  Listener first([&] { TextLocalisation::RemoveListener(laterPtr); });
  Listener self;
  Listener leaving([&] { TextLocalisation::RemoveListener(&self); });
  TextLocalisation::AddListener(&first);
  TextLocalisation::AddListener(&first);  // a set: once
  TextLocalisation::AddListener(&leaving);
  TextLocalisation::AddListener(&later);
  TextLocalisation::AddListener(&self);

  LSh::SetLanguage(Language::DE);  // the storage switch reloads the texts through the catalogue
  EXPECT_EQ(TextLocalisation::Text(TextNames::PlayText), "Spielen");
  EXPECT_EQ(LSh::Language(), Language::DE);
  EXPECT_EQ(first.calls, 1);
  EXPECT_EQ(leaving.calls, 1);
  EXPECT_EQ(later.calls, 0);  // removed while the others were told: not called
  EXPECT_EQ(self.calls, 0);
  EXPECT_EQ(TextLocalisation::ListenerCount(), 2u);

  TextLocalisation::SetLanguage(Language::DE);
  EXPECT_EQ(AS::Language, Language::DE);
  // Setting the language that is already current still notifies.
  EXPECT_EQ(first.calls, 2);
  // The listeners are locals registered by address, so those still in the set must leave it before
  // the test returns.
  TextLocalisation::RemoveListener(&first);
  TextLocalisation::RemoveListener(&leaving);
}

TEST_F(TextLocalisationTest, MissingShortOrDamagedDocumentsFail) {
  EXPECT_THROW(TextLocalisation::SetLanguage(Language::FR), std::runtime_error);
  strings.Write(Language::FR, {}, 10);
  TextLocalisation::SetLanguage(Language::FR);
  // Id 9 still answers with a placeholder in this short document, while LevelText throws instead
  // of getting one.
  EXPECT_EQ(TextLocalisation::Text(static_cast<TextNames>(9)), "FR:9");
  EXPECT_THROW(TextLocalisation::Text(TextNames::LevelText), std::runtime_error);
  strings.WriteRaw(Language::IT, {1, 2, 3, 4, 5});
  EXPECT_THROW(TextLocalisation::SetLanguage(Language::IT), std::runtime_error);
  EXPECT_EQ(TextLocalisation::Text(static_cast<TextNames>(9)), "FR:9");  // the current one stays
}

}  // namespace
