/*
 * Checks the built-in tour from end to end: level ranges at their borders, the list of countries,
 * random draws past the tour and the fallback chain for names. The fixture writes a few English
 * texts and configures the tour before each test, so expected names come from those texts and not
 * from the shipped ones. The numbers assume five levels per location, three locations in the first
 * country and four in each other; changing the table or the level count means recalculating them.
 * A last, separate test covers the colour map's lazy parsing.
 */
#include "game/content/WorldTourData.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "game/content/MasterCountry.h"
#include "game/core/Common.h"
#include "game/localisation/StringsFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageTestFixture.h"

namespace {

// The tour itself is process-wide and outlives a test; configuring it again for each one also
// exercises repeated runs.
class WorldTourDataTest : public StorageTestFixture {
 protected:
  void SetUp() override {
    StorageTestFixture::SetUp();
    strings.Write(Language::EN, {{TextNames::ingame545, "Master"}, {TextNames::NewZealand, "New Zealand"},
                                 {TextNames::ingame278, "Calm day"}, {TextNames::ingame_cc554, "Mist"},
                                 {TextNames::TorresdelPaine, "Torres del Paine"}, {TextNames::Chile, "Chile"}});
    WorldTourData::Configure();
  }
  StringsFixture strings;
};

TEST_F(WorldTourDataTest, LevelsMapToTheirLocationAndCountry) {
  const struct {
    int level, locationId, countryOrder;
  } cases[] = {
      {1, 11, 1}, {5, 11, 1}, {6, 12, 1}, {15, 13, 1}, {16, 21, 2}, {35, 24, 2}, {36, 31, 3},
      {100, 61, 6}, {1036, 531, 53}, {1076, 551, 55}, {1095, 554, 55},
      {0, 11, 1}, {-7, 11, 1},  // below the tour: its first location
  };
  for (const auto& c : cases) {
    const auto location = WorldTourData::GetLocationForLevel(c.level);
    ASSERT_TRUE(location) << c.level;
    EXPECT_EQ(location->LocationId, c.locationId) << c.level;
    ASSERT_TRUE(location->Country) << c.level;
    EXPECT_EQ(location->Country->CountryOrder(), c.countryOrder) << c.level;
    // The max is for the levels below 1, which are treated as level 1.
    EXPECT_LE(location->StartLevel, std::max(c.level, 1));
  }
  // Current takes its level from storage, so a stored 16 must lead to the first location of
  // country 2.
  LS::Set(SKe::Level, 16);
  EXPECT_EQ(WorldTourData::Current()->LocationId, 21);
}

TEST_F(WorldTourDataTest, TheTourHas55CountriesThenTheMasterCountry) {
  const auto& countries = WorldTourData::CountryList();
  ASSERT_EQ(countries.size(), 56u);
  EXPECT_EQ(WorldTourData::Locations().size(), 219u);
  EXPECT_EQ(WorldTourData::LastLevel(), 1095);
  for (int i = 0; i < 55; ++i) {
    const auto& country = *countries[i];
    EXPECT_EQ(country.CountryOrder(), i + 1);
    ASSERT_EQ(country.Locations().size(), i == 0 ? 3u : 4u);
    // The first country has only 15 levels, the others 20. For i = 1 the formulas give 40 - 24 =
    // 16 and 40 - 5 = 35; for i = 54 they give 1076 and 1095.
    EXPECT_EQ(country.StartLevel(), i == 0 ? 1 : 20 * (i + 1) - 24);
    EXPECT_EQ(country.EndLevel(), i == 0 ? 15 : 20 * (i + 1) - 5);
    for (std::size_t p = 0; p < country.Locations().size(); ++p)
      EXPECT_EQ(country.Locations()[p]->LocationOrder, static_cast<int>(p) + 1);
  }
  // Indexes are one below the country order: countries[5] is country 6.
  EXPECT_EQ(countries[5]->TranslationKey(), TextNames::NewZealand);
  EXPECT_EQ(countries[18]->TranslationKey(), TextNames::CzechRepublic);
  EXPECT_EQ(countries[44]->TranslationKey(), TextNames::SriLanka);
  EXPECT_EQ(WorldTourData::GetCountryName(countries[5].get()), "New Zealand");
  EXPECT_EQ(WorldTourData::GetCountryName(nullptr), "");

  const auto* master = dynamic_cast<const MasterCountry*>(countries.back().get());
  ASSERT_TRUE(master);
  EXPECT_EQ(master->CountryOrder(), 1000);
  // The master country starts right after LastLevel. Its LevelCount below is the 1,095 levels of
  // the tour locations it holds, not the length of its own range.
  EXPECT_EQ(master->StartLevel(), 1096);
  EXPECT_EQ(master->EndLevel(), 100000);
  EXPECT_EQ(master->LevelCount(), 1095);
  EXPECT_EQ(master->Name(), "Master");

  const auto& first = *WorldTourData::Locations().front();
  EXPECT_EQ(first.Previous, nullptr);
  ASSERT_TRUE(first.Next);
  EXPECT_EQ(first.Next->LocationId, 12);
  // Holds only while the table's last row is also last in tour order, because Configure links the
  // locations in sorted order.
  EXPECT_EQ(WorldTourData::Locations().back()->Next, nullptr);
}

TEST_F(WorldTourDataTest, LevelsPastTheTourDrawATourLocation) {
  std::set<int> seen;
  // The first three levels lie in the master country's range; the last two lie past its end and
  // match no country, yet must be drawn the same way.
  for (int level : {1096, 5000, 100000, 100001, 2000000}) {
    for (int i = 0; i < 20; ++i) {
      const auto location = WorldTourData::GetLocationForLevel(level);
      ASSERT_TRUE(location);
      // 1000 is the master country's order, so a smaller one shows that a tour location came back.
      EXPECT_LT(location->CountryOrder, 1000);
      seen.insert(location->LocationId);
    }
  }
  // Only asks for some variety in the 100 draws, so the test does not depend on a particular
  // sequence.
  EXPECT_GT(seen.size(), 1u);

  // A caller with a generator of its own (a worker job) draws from it, not from the shared one.
  Common::Random().Seed(99);
  RandomGenerator own(5);
  RandomGenerator sameSeed(5);
  const auto drawn = WorldTourData::GetLocationForLevel(5000, own);
  // Compares pointers: the lookup must return the shared object itself, chosen by a single Next(0,
  // size) on the caller's generator.
  EXPECT_EQ(drawn, WorldTourData::Locations().at(static_cast<std::size_t>(
                       sameSeed.Next(0, static_cast<int>(WorldTourData::Locations().size())))));
  RandomGenerator untouched(99);
  // The shared generator still yields its first value for seed 99, so the lookup did not touch it.
  EXPECT_EQ(Common::Random().Next(), untouched.Next());
}

TEST_F(WorldTourDataTest, NamesOfLocations) {
  const auto& locations = WorldTourData::Locations();
  EXPECT_EQ(WorldTourData::locationDescMap().size(), 219u);
  // Location 524 is the 207th row (3 + 51 * 4), hence 278 + 206 = 484. It is the last one numbered
  // in sequence; 531 is the first one found by its id.
  EXPECT_EQ(WorldTourData::locationDescMap().at(524), TextNames::ingame484);
  EXPECT_EQ(WorldTourData::locationDescMap().at(531), TextNames::ingame_cc531);
  EXPECT_EQ(WorldTourData::GetLocationName(*locations.front()), "Calm day");
  EXPECT_EQ(WorldTourData::GetLocationName(*locations.back()), "Mist");
  // Name holds the full English description from the table, whereas GetLocationName returns the
  // localised text.
  EXPECT_EQ(locations.front()->Name, "Calm day in Lake Carezza, South Tyrol");
  EXPECT_EQ(locations.back()->Name, "Mist surrounding Drăgan-Floroiu Dam, Lunca Vişagului");

  Location expedition;
  // An id outside the description map, so each name below comes from the fallback. The steps then
  // remove one source at a time: text by name, plain name, country text, and finally the id alone.
  expedition.LocationId = 10001;
  expedition.CountryName = "Chile";
  expedition.Name = "Torres del Paine";
  EXPECT_EQ(WorldTourData::GetLocationName(expedition), "Torres del Paine");
  expedition.Name = "Nowhere Special";
  EXPECT_EQ(WorldTourData::GetLocationName(expedition), "Nowhere Special");
  expedition.Name.clear();
  EXPECT_EQ(WorldTourData::GetLocationName(expedition), "Chile");
  expedition.CountryName.clear();
  // Must exist before the failing lookup, so that the error it logs is captured.
  engine::LogCapture log;
  // Called directly, the missing country name throws; GetLocationName catches the same exception
  // and answers with the id.
  EXPECT_THROW(WorldTourData::GetChallengeNameExp(expedition), std::runtime_error);
  EXPECT_EQ(WorldTourData::GetLocationName(expedition), "Location 10001");
  EXPECT_TRUE(log.Contains("Location 10001 does not have description"));
}

TEST(GameplayColorMap, ParsesOnFirstRead) {
  const auto map = GameplayColorMap::Create("#ffab08", "#8c11ff", "#000000");
  EXPECT_EQ(map->FoundBoxColor().ToColor32(), (engine::Color32{255, 171, 8, 255}));
  EXPECT_EQ(map->WordPreviewColor().ToColor32(), (engine::Color32{140, 17, 255, 255}));
  EXPECT_EQ(map->SelectedWheelLetterColor().ToColor32(), (engine::Color32{0, 0, 0, 255}));
  // Changing the hex string after the first read has no effect: the parsed colour is kept, so 0xab
  // stays 171.
  map->FoundBoxColorHex = "#000000";
  EXPECT_EQ(map->FoundBoxColor().ToColor32(), (engine::Color32{255, 171, 8, 255}));  // cached
}

}  // namespace
