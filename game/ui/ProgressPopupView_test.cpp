/*
 * Tests the tour popup, the lock rule of location thumbnails and the location popup with its
 * country name. The first two tests call static functions on the tour data alone. The others build
 * both popups beside the menu at level 16, then step frames or advance time so that routines can
 * run between the checks.
 */
#include "game/ui/ProgressPopupView.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/content/MasterCountry.h"
#include "game/content/WorldTourData.h"
#include "game/scene/ui/ProgressPopupBuilder.h"
#include "game/ui/LocationPopupView.h"
#include "game/ui/LocationThumb.h"
#include "game/localisation/TextLocalisation.h"
#include "game/localisation/StringsFixture_test.h"
#include "game/ui/MenuChromeFixture_test.h"

namespace {

// Every text of English and German as "<LANG>:<id>".
struct EnglishTexts : StringsFixture {
  EnglishTexts() {
    Write(Language::EN, {});
    Write(Language::DE, {});
  }
};

// Each row asks whether a location lies past the one that holds the level. Locations here span
// five levels: level 5 still belongs to index 0, so index 1 is ahead, while level 6 belongs to
// index 1 and opens it. Level 16 falls on index 3, which leaves index 4 locked.
TEST(LocationThumbLock, OnlyLocationsPastTheCurrentOneStayLocked) {
  WorldTourData::Configure();
  const auto& all = WorldTourData::Locations();
  struct Case {
    int level;
    int location;  // index in the tour
    bool ahead;
  };
  const std::vector<Case> cases = {
      {1, 0, false},  // the first location at level 1
      {1, 1, true},
      {1, 30, true},
      {5, 1, true},   // the last level of the first location
      {6, 1, false},  // its first level reaches the second location
      {6, 0, false},  // passed ones stay open
      {16, 3, false},
      {16, 4, true},
  };
  for (const Case& c : cases) {
    // Names the failing row in the output as level / location, because all rows share one
    // expectation.
    SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.location));
    const auto current = WorldTourData::GetLocationForLevel(c.level);
    EXPECT_EQ(LocationThumb::IsAhead(*all[static_cast<std::size_t>(c.location)], current.get(), c.level), c.ahead);
  }
  // An expedition card has no current location: nothing is ahead of it.
  EXPECT_FALSE(LocationThumb::IsAhead(*all[40], nullptr, 1));
}

// Works on copies of one location, so changing a field leaves the shared tour data as it was.
// Without a Country the stored CountryName is returned unchanged, and an empty location name gives
// an empty result. An empty CountryName throws even though the Country pointer is still set.
TEST(LocationPopupCountry, TheCountryNameComesFromItsTextOrStandsAsItIs) {
  EnglishTexts texts;
  WorldTourData::Configure();
  const Location& named = *WorldTourData::Locations()[20];  // New Zealand's first
  EXPECT_EQ(LocationPopupView::GetCountry(named), WorldTourData::GetCountryName(named.Country));
  EXPECT_FALSE(LocationPopupView::GetCountry(named).empty());
  Location outside = named;
  outside.Country = nullptr;
  outside.CountryName = "Atlantis-Deep";
  EXPECT_EQ(LocationPopupView::GetCountry(outside), "Atlantis-Deep");
  Location nameless = named;
  nameless.Name.clear();
  EXPECT_EQ(LocationPopupView::GetCountry(nameless), "");
  Location countryless = named;
  countryless.CountryName.clear();
  EXPECT_THROW(LocationPopupView::GetCountry(countryless), std::runtime_error);
}

// EnglishTexts stands first among the bases, so the texts are written before the menu fixture is
// constructed.
class ProgressPopupTest : public EnglishTexts, public MenuChromeFixture, public ::testing::Test {
 protected:
  // Level 16 is the first one after Italy's 15, which gives a finished country, a current one and
  // locked ones in a single setup.
  explicit ProgressPopupTest(int level = 16) : MenuChromeFixture(level) {
    engine::GameObject* layer = engine::GameObject::Create("Popups", built.display->gameObject().parent());
    popup = ProgressPopupBuilder::Build(*layer);
    location = ProgressPopupBuilder::BuildLocationPopup(*layer);
  }

  void Open() {
    popup->gameObject().SetActive(true);
    app.Step(2);
  }

  ProgressPopupView* popup = nullptr;
  LocationPopupView* location = nullptr;
};

TEST_F(ProgressPopupTest, ListsEveryCountryInTourOrderWithTheReachedThumbnailsOpen) {
  Open();
  // One card is added per frame, so as many steps as there are countries, plus two spare, let the
  // routine finish.
  app.Step(static_cast<int>(WorldTourData::CountryList().size()) + 2);
  ASSERT_EQ(popup->countries.size(), WorldTourData::CountryList().size());
  const CountryView& italy = *popup->countries[0];
  const CountryView& canada = *popup->countries[1];
  const CountryView& master = *popup->countries.back();
  EXPECT_EQ(italy.country->Name(), "Italy");
  EXPECT_TRUE(italy.collectedIcon->activeSelf());  // finished: levels 1 to 15
  EXPECT_FALSE(canada.collectedIcon->activeSelf());  // the current country
  // Canada has four locations of five levels, 20 in all: 16 + 20 - 1 = 35.
  EXPECT_EQ(canada.levelsEx->text(), TextLocalisation::Text(TextNames::LevelText) + " 16 - 35");
  ASSERT_EQ(canada.Thumbs().size(), 4u);
  EXPECT_FALSE(canada.Thumbs()[0]->lockImage->activeSelf());  // level 16 opens its first location
  EXPECT_TRUE(canada.Thumbs()[1]->lockImage->activeSelf());
  for (const auto& thumb : italy.Thumbs()) EXPECT_TRUE(thumb->reveal);
  ASSERT_NE(dynamic_cast<const MasterCountry*>(master.country.get()), nullptr);
  EXPECT_TRUE(master.lockObj->activeSelf());
  // The master country has no last level, so its label is the first level after the tour followed
  // by a plus sign.
  EXPECT_EQ(master.levelsEx->text(),
            TextLocalisation::Text(TextNames::LevelText) + " " + std::to_string(WorldTourData::LastLevel() + 1) + "+");
  EXPECT_TRUE(master.Thumbs().empty());
}

TEST_F(ProgressPopupTest, BackWhileCardsAreAddedStopsTheCards) {
  Open();
  // Makes sure that back is pressed while the routine is still adding cards; with a full list the
  // test would prove nothing about stopping it.
  ASSERT_LT(popup->countries.size(), 5u);
  popup->OnBackClick();
  EXPECT_FALSE(popup->loading);
  // Ten more frames would show new cards if the routine were still alive.
  app.Step(10);
  EXPECT_TRUE(popup->countries.empty());
  EXPECT_EQ(popup->contentTransform->gameObject().childCount(), 0u);
}

TEST_F(ProgressPopupTest, ALocationsNamesShowAfterTwoSecondsUnlessItClosedFirst) {
  const auto place = WorldTourData::Locations()[0];
  // Counts the flash texts in the scene, so leftovers of an earlier Initialize would be counted
  // too.
  auto names = [] { return engine::FindObjectsOfType<FlashText>().size(); };
  location->gameObject().SetActive(true);
  location->Initialize(place);
  // 1.5 s is short of the two-second delay; one more second makes 2.5 s and passes it.
  app.AdvanceTime(1.5f);
  EXPECT_EQ(names(), 0u);
  app.AdvanceTime(1.f);
  EXPECT_EQ(names(), 2u);
  ASSERT_TRUE(location->current);

  location->Initialize(place);  // again: the old picture and names go
  app.Step(2);
  EXPECT_EQ(names(), 0u);
  // Closed after two frames, well before the names are due; the 3 s that follow would reveal a
  // delay that outlived the popup.
  location->Close();
  app.AdvanceTime(3.f);
  EXPECT_EQ(names(), 0u);
}

}  // namespace
