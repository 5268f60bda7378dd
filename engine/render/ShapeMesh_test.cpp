#include "engine/render/ShapeMesh.h"

#include <gtest/gtest.h>

#include "engine/render/SoftwareRasterizer.h"

namespace engine {
namespace {

// A flat pill (corner radius half its height) must be one colour inside: where its corners meet, the
// outline repeats a point, and the fill once drew a seam across the whole shape there.
TEST(ShapeMesh, APillIsOneColourAcrossTheRowWhereItsCornersMeet) {
  for (const float height : {20.f, 21.f, 40.f}) {
    SoftwareRasterizer r(96, 64);
    r.Clear(Color32{0, 0, 0, 255});
    Mesh mesh;
    AppendRoundedRect(mesh, RectF{8, 10, 80, height}, CornerRadii::All(height / 2), ShapeFill::Solid(Color::white),
                      Color(0.2f, 0.6f, 0.3f, 0.5f), 1.f);
    r.Draw(mesh, nullptr);
    const auto pixels = r.pixels();
    const Color32 inside = pixels[static_cast<std::size_t>(10 + 3) * 96 + 48];
    for (int y = 10 + 3; y < static_cast<int>(10 + height) - 3; ++y)
      for (const int x : {24, 48, 70}) {
        const Color32 p = pixels[static_cast<std::size_t>(y) * 96 + x];
        EXPECT_TRUE(p.r == inside.r && p.g == inside.g && p.b == inside.b) << "height " << height << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace engine
