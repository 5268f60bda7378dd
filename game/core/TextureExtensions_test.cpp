/*
 * Checks the crop and the resampling on pictures whose pixels encode their own position, so a
 * result pixel tells where it was read from.
 */
#include "game/core/TextureExtensions.h"

#include <gtest/gtest.h>

namespace {

// Coordinates fit a byte here, as x stays below 200.
engine::Color32 Marked(int x, int y) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 255};
}

TEST(TextureExtensionsTest, CropOfAWidePictureTakesTheMiddleSquareUnchanged) {
  engine::Texture source(200, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) source.SetPixel32(x, y, Marked(x, y));
  // Scale is 1 and the crop starts at column 50, so pixels must match exactly, with no blending.
  const auto cropped = TextureExtensions::ResampleAndCrop(source, 100, 100);
  ASSERT_EQ(cropped->width(), 100);
  ASSERT_EQ(cropped->height(), 100);
  for (int y : {0, 50, 99})
    for (int x : {0, 37, 99}) EXPECT_EQ(cropped->GetPixel32(x, y), Marked(x + 50, y)) << x << "," << y;
}

TEST(TextureExtensionsTest, HalvingSamplesEveryOtherRowAndCopiesAreEqual) {
  engine::Texture source(2, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) source.SetPixel32(x, y, {static_cast<std::uint8_t>(y * 100), 0, 0, 255});
  // Tall source: scale = 1/2 along x, rows are sampled at 0 and 2 with no fraction.
  const auto small = TextureExtensions::ResampleAndCrop(source, 1, 2);
  EXPECT_EQ(small->GetPixel32(0, 0).r, 0);
  // Target row 1 reads source row 1 / 0.5 = 2, whose red is 2 * 100.
  EXPECT_EQ(small->GetPixel32(0, 1).r, 200);
  EXPECT_EQ(TextureExtensions::DuplicateAsReadable(source)->GetPixels32(), source.GetPixels32());
}

}  // namespace
