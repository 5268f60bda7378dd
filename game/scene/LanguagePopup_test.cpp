/*
 * Drives the real language popup in a headless app, from opening it through the navigator to what
 * confirming stores. The fixture builds canvas, roots and popup, and two helpers read the flag
 * buttons back out of the grid. One test covers a first start with no language chosen, the other a
 * later opening with a stored one. Both pick buttons by their place in the grid, so they depend on
 * the order that the first test spells out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Toggle.h"
#include "game/core/UINavigation.h"
#include "game/localisation/LanguageButtonView.h"
#include "game/localisation/LanguagePopupView.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/LanguagePopupBuilder.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

class LanguagePopup : public ::testing::Test {
 public:
  // The picker under the navigator's popups root, opened as the settings would open it.
  LanguagePopupView* Open() {
    // The texts go in first because the popup's labels are read from them. The popup is built
    // before the navigator is initialised with the roots, since OpenPopup names it by type alone
    // and creates nothing here. Any stored state a test needs must be set before Open is called.
    TextLocalisation::Install();
    auto* canvas = NavigationSceneBuilder::BuildCanvas();
    const auto roots = NavigationSceneBuilder::Build(*canvas);
    LanguagePopupView* popup = LanguagePopupBuilder::Build(roots.popupsContainer->gameObject());
    roots.navigation->Initialize(roots.Roots());
    roots.navigation->OpenPopup<LanguagePopupView>();
    // Gives the opening time to run before a test looks at the popup.
    app.AdvanceTime(1);
    return popup;
  }

  // Returns the buttons in the grid's child order, skipping children without a LanguageButtonView.
  // Index 5 is DE and index 9 is FR.
  static std::vector<LanguageButtonView*> Buttons(LanguagePopupView& popup) {
    std::vector<LanguageButtonView*> buttons;
    for (auto* child : popup.languageLayout->gameObject().GetChildren())
      if (auto* button = child->GetComponent<LanguageButtonView>()) buttons.push_back(button);
    return buttons;
  }

  // Collects the languages of all lit flags, so a test can tell none, one and wrongly several
  // apart.
  static std::vector<Language> On(LanguagePopupView& popup) {
    std::vector<Language> on;
    for (auto* button : Buttons(popup))
      if (button->selectButton->isOn()) on.push_back(button->buttonLanguage);
    return on;
  }

  engine::testing::HeadlessApp app;
};

TEST_F(LanguagePopup, FirstStartOffersTwentySevenFlagsWithNothingChosen) {
  LanguagePopupView* popup = Open();
  std::string order;
  for (auto* button : Buttons(*popup)) order += std::string(EnumName(button->buttonLanguage)) + " ";
  // The trailing space belongs to the expected value, as the loop adds one after each name.
  EXPECT_EQ(order, "AZ BR BU CS DA DE EN ES FI FR GR HR HU ID IT LT MA NL NO PL PT RO RU SE SK SL UK ");
  EXPECT_TRUE(On(*popup).empty());
  EXPECT_FALSE(popup->confirmButton->gameObject().activeSelf());
  EXPECT_FALSE(popup->closeButton->gameObject().activeSelf());
  EXPECT_FALSE(app.log().Contains("Warning"));  // every flag picture is built

  popup->OnConfirmClick();  // nothing tapped yet: nothing happens
  EXPECT_FALSE(LS::HasMilestoneReached(Milestone::FirstLanguageSelected));

  // SetIsOn stands in for a tap: unlike the silent setter, it notifies the popup, which then shows
  // the confirm button and changes its texts to German.
  Buttons(*popup)[5]->selectButton->SetIsOn(true);  // DE
  EXPECT_EQ(popup->currentLanguage, Language::DE);
  EXPECT_TRUE(popup->confirmButton->gameObject().activeSelf());
  EXPECT_EQ(popup->title->text(), "Deutsch");
  EXPECT_EQ(popup->confirmButtonText->text(), TextLocalisation::Text(TextNames::ConfirmText, Language::DE));
  popup->OnConfirmClick();
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::FirstLanguageSelected));
  // The choice has to reach both the stored setting and the language in use.
  EXPECT_EQ(LSh::Language(), Language::DE);
  EXPECT_EQ(AS::Language, Language::DE);
}

TEST_F(LanguagePopup, LaterOpeningShowsTheCurrentLanguageAndKeepsItOnceInTheUsedList) {
  // Both values are stored before Open, so the popup finds a language already chosen and offers
  // the close button that a first start lacks.
  LS::Milestone(Milestone::FirstLanguageSelected);
  LSh::SetLanguage(Language::FR);
  LanguagePopupView* popup = Open();
  EXPECT_EQ(On(*popup), std::vector<Language>{Language::FR});
  EXPECT_TRUE(popup->closeButton->gameObject().activeSelf());
  EXPECT_EQ(popup->currentLanguage, Language::FR);
  EXPECT_EQ(popup->confirmButtonText->text(), TextLocalisation::Text(TextNames::ConfirmText, Language::FR));

  // Tapping the lit flag switches it off; confirm still applies the language tapped last.
  Buttons(*popup)[9]->selectButton->SetIsOn(false);
  EXPECT_TRUE(On(*popup).empty());
  popup->OnConfirmClick();
  // Lets the closing finish, as the popup would otherwise still count as open.
  app.AdvanceTime(1);
  EXPECT_FALSE(UINavigation::Instance()->IsAnyPopupOpen());
  const auto used = LS::Get(SKe::UsedLanguages).value_or(std::vector<Language>{});
  // Confirming the language already in use must not add it twice, and it has to be the newest
  // entry.
  EXPECT_EQ(std::count(used.begin(), used.end(), Language::FR), 1);
  EXPECT_EQ(used.back(), Language::FR);
}

}  // namespace
