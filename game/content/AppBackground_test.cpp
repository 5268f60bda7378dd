/*
 * Checks that the level lookup falls back to the stored level, and that stepping follows the
 * tour's links and still gives a location past the end.
 */
#include "game/content/AppBackground.h"

#include <gtest/gtest.h>

#include "game/content/DownloadsTestFixture_test.h"
#include "game/content/WorldTourData.h"
#include "game/localisation/StringsFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

class AppBackgroundTest : public DownloadsTestFixture {
 protected:
  AppBackgroundTest() { strings.Write(Language::EN, {{TextNames::NewZealand, "New Zealand"}}); }
  StringsFixture strings;
};

TEST_F(AppBackgroundTest, RecordsForTheStoredLevelAndStepsAlongTheTour) {
  WorldTourData::Configure();
  LS::Set(SKe::Level, 12);
  const auto current = WorldTourData::GetLocationForLevel(12);
  // 0 and -5 stand for the stored level 12, so all three must give the same location object.
  for (int level : {0, -5, 12}) EXPECT_EQ(AppBackground::GetForSinglePlayerLevel(level).Location, current) << level;
  EXPECT_EQ(AppBackground::GetNext(0).Location, current);
  EXPECT_EQ(AppBackground::GetNext(1).Location.get(), current->Next);

  // Past the end of the tour: some tour location.
  LS::Set(SKe::Level, WorldTourData::LastLevel());
  // The draw is random, so the checks use only what should hold for whichever tour location comes
  // up.
  const auto beyond = AppBackground::GetNext(3).Location;
  ASSERT_TRUE(beyond);
  EXPECT_LT(beyond->CountryOrder, 1000);
  EXPECT_FALSE(AppBackground::GetNext(3).Animation);
}

}  // namespace
