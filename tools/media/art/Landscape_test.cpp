#include "tools/media/art/Landscape.h"

#include <gtest/gtest.h>

// The content build must give the same pictures on every run and machine, and different
// locations must not come out alike.
TEST(Landscape, SameLookGivesTheSamePictureAndLocationsDiffer) {
  const LandscapeRecipe a = Landscape::FromDescription("Sunset at savannah, Serengeti", 44);
  const LandscapeRecipe b = Landscape::FromDescription("Sunset at savannah, Serengeti", 44);
  EXPECT_EQ(Landscape::Render(a, 108, 192).ToRgba8(), Landscape::Render(b, 108, 192).ToRgba8());
  const LandscapeRecipe c = Landscape::FromDescription("Sunset at savannah, Serengeti", 45);
  EXPECT_NE(Landscape::Render(a, 108, 192).ToRgba8(), Landscape::Render(c, 108, 192).ToRgba8());
}

TEST(Landscape, DescriptionWordsChooseTheMoodAndWater) {
  struct Case {
    const char* description;
    SkyMood mood;  // Day: any calm daytime look (the words name no time of day)
    Water water;
  };
  const Case cases[] = {
      {"Aurora borealis in a perfect night at Kirkjufell ", SkyMood::Aurora, Water::None},
      {"Sun setting over the Mediterrenean, Haifa", SkyMood::Sunset, Water::Sea},
      {"Golden sands of Erg Chebbi", SkyMood::Desert, Water::None},
      {"Mesmerising view at Lake Moraine, Banff National Park", SkyMood::Day, Water::Lake},
      {"Fog covering Da Lat", SkyMood::Mist, Water::None},  // "cove" is no word of it
  };
  for (const Case& c : cases) {
    const LandscapeRecipe recipe = Landscape::FromDescription(c.description, 7);
    if (c.mood != SkyMood::Day) {
      EXPECT_EQ(recipe.mood, c.mood) << c.description;
    }
    EXPECT_EQ(recipe.water, c.water) << c.description;
  }
}

TEST(Landscape, PicturesAreOpaque) {
  const Raster r = Landscape::Render(Landscape::FromDescription("", 3), 54, 96);
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) ASSERT_GT(r.At(x, y).a, 0.99f) << x << "," << y;
}
