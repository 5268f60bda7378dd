/*
 * Exercises the texture code from end to end: pixels are encoded to PNG, read back through the
 * header reader and the decoder, and compared. Pictures that declare too large a side, or are no
 * picture at all, must come back as null from both memory and disk. The last test goes through the
 * resource cache, where sprite and texture lookups share one object until nobody holds it. The
 * file tests write real files to temporary folders.
 */
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <fstream>

#include "engine/core/TempFolder_test.h"
#include "engine/render/ImageHeader.h"

namespace engine {
namespace {

// The two marked pixels sit in opposite corners and differ in colour and alpha, so a flip on
// either axis or a lost alpha value would show. The unequal sides likewise expose swapped
// dimensions.
TEST(TextureTest, PngRoundTripKeepsPixelsWithLowerLeftOrigin) {
  auto t = Texture::Create(3, 2);
  t->SetPixel32(0, 0, Color32{255, 0, 0, 255});  // lower-left
  t->SetPixel32(2, 1, Color32{0, 0, 255, 128});  // upper-right
  const auto png = t->EncodeToPNG();
  ASSERT_FALSE(png.empty());
  const auto header = ImageHeader::Read(png);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->width, 3);
  EXPECT_EQ(header->height, 2);
  auto back = Texture::Decode(png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(back->GetPixel32(2, 1), (Color32{0, 0, 255, 128}));
  // The list starts with the bottom row, so its first entry is pixel (0, 0), although memory holds
  // the top row first.
  EXPECT_EQ(back->GetPixels32().front(), (Color32{255, 0, 0, 255}));
  // A copy is independent.
  auto copy = back->Copy();
  copy->SetPixel32(0, 0, Color32{});
  EXPECT_EQ(back->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
}

// The limit applies to the larger side and is inclusive: a 40x10 picture fails with a limit of 32
// and passes with 40.
TEST(TextureTest, DeclaredSizeAboveTheCapIsRefusedBeforeDecoding) {
  auto png = Texture::Create(40, 10)->EncodeToPNG();
  LogCapture log;
  EXPECT_FALSE(Texture::Decode(png, 32));
  EXPECT_TRUE(log.Contains("limit"));
  EXPECT_TRUE(Texture::Decode(png, 40));
  // A forged header claiming a huge picture is refused from the header alone.
  png[16] = 0x7F;
  EXPECT_FALSE(Texture::Decode(png));
  const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
  EXPECT_FALSE(Texture::Decode(junk));
  // JPEG frame header: FFD8, APP0 segment, SOF0 with height 600 and width 5000.
  const std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0,
                                          0x00, 0x11, 0x08, 0x02, 0x58, 0x13, 0x88, 0x03};
  // The frame header stores height before width: 0x0258 is 600 and 0x1388 is 5000. The bytes stop
  // right after the component count, so the reader has to manage with the size fields alone.
  const auto h = ImageHeader::Read(jpeg);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->width, 5000);
  EXPECT_EQ(h->height, 600);
  // Here the default limit applies, and 5000 is above 4096.
  EXPECT_FALSE(Texture::Decode(jpeg));
}

TEST(TextureTest, AFileIsRefusedFromItsHeaderBeforeTheRestIsRead) {
  TempFolder folder;
  const auto png = Texture::Create(40, 10)->EncodeToPNG();
  // Files of 64 GiB that take no room: read whole before the check, they would exhaust the memory.
  const auto write = [&](const std::string& name, std::vector<std::uint8_t> head, bool huge) {
    const auto path = folder / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    if (huge) {
      // Seeking to 2^36 - 1 and writing one byte gives a length of exactly 68719476736 bytes; the
      // gap is never written.
      out.seekp((std::streamoff{1} << 36) - 1);
      out.put('\0');
    }
    return path.string();
  };
  auto forged = png;
  forged[16] = 0x7F;  // a width far above the cap
  // The trailing case has a perfectly acceptable header, so the declared size alone cannot be what
  // refuses it.
  const struct {
    std::string name;
    std::vector<std::uint8_t> head;
    bool huge;
    bool loads;
  } cases[] = {
      {"picture.png", png, false, true},
      {"junk.png", {1, 2, 3, 4, 5}, true, false},
      {"forged.png", forged, true, false},
      {"trailing.png", png, true, false},  // a small picture followed by 64 GiB
      {"empty.png", {}, false, false},
  };
  for (const auto& c : cases) {
    const auto texture = Texture::LoadFile(write(c.name, c.head, c.huge));
    EXPECT_EQ(texture != nullptr, c.loads) << c.name;
    if (texture) {
      EXPECT_EQ(texture->width(), 40);
    }
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Checks identity, not just success: repeated loads must return the same pointers, and the sprite
// must use the very texture that a texture lookup returns.
TEST(ResourcePicturesTest, LoadedOnceSharedAndUnloadedWhenUnused) {
  const auto root = std::filesystem::temp_directory_path() / "lorvane-texture-test";
  std::filesystem::create_directories(root / "UI");
  ASSERT_TRUE(Texture::Create(4, 2)->EncodeToPNG((root / "UI" / "Dot.png").string()));
  const auto previousRoot = Resources::Root();
  Resources::SetRoot(root);
  auto sprite = Resources::LoadSprite("UI/Dot");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect().width, 4.f);
  EXPECT_EQ(Resources::LoadSprite("UI/Dot"), sprite);
  EXPECT_EQ(Resources::LoadTexture("UI/Dot"), sprite->texture());
  EXPECT_FALSE(Resources::LoadTexture("UI/Missing"));
  // A plain pointer adds no owner, so only the sprite keeps the texture in use during the unload
  // that follows.
  const Texture* raw = sprite->texture().get();
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::LoadTexture("UI/Dot").get(), raw);  // still held by the sprite we keep
  sprite.reset();
  Resources::UnloadUnusedAssets();
  // Only success is checked here, since a reloaded texture could land at the old address and a
  // pointer comparison would prove nothing.
  auto again = Resources::LoadTexture("UI/Dot");
  ASSERT_TRUE(again);
  Resources::UnloadUnusedAssets();
  Resources::SetRoot(previousRoot);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
