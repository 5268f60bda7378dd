// Checks the content build against what the game reads: every built-in resource and remote path
// exists, pictures decode within their size caps, sounds are short and never clip, and the remote
// seed serves every node through the embedded database.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Texture.h"
#include "game/content/LevelCodec.h"
#include "platform/database/TreeServer.h"
#include "platform/database/TreeStore.h"
#include "tools/media/MediaBuild.h"
#include "tools/media/MediaCatalogue.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

constexpr std::size_t kPictureCap = 2097152;  // the file store's cap for a picture download

// A file that cannot be opened gives an empty vector, not an error, so callers have to test for
// emptiness or let the decoder reject it.
std::vector<std::uint8_t> ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

fs::path SeedFolder() { return MediaBuild::DefaultSeedFolder(engine::Resources::Root()); }

// Collects six bits per character and emits a byte whenever eight are there. The first character
// outside the alphabet, normally the '=' padding, ends the text, and leftover bits are dropped:
// "TWE=" gives 0x4D 0x61 and leaves two bits unused.
std::vector<std::uint8_t> Base64Decode(const std::string& text) {
  std::vector<std::uint8_t> out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+') v = 62;
    else if (c == '/') v = 63;
    else break;
    // The accumulator is never cleared: old bits fall off the top of the unsigned value, and the
    // cast below keeps just the eight wanted.
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>(acc >> bits));
    }
  }
  return out;
}

// rfind() with position 0 is a starts-with test. "main-bg" has no slash because it is the start of
// a name and not a folder.
bool IsPicturePath(const std::string& path) {
  for (const char* prefix : {"Backgrounds/", "Avatars/", "UI/", "main-bg"})
    if (path.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

// Gathers the missing paths before failing, so one run reports how many there are instead of
// stopping at the first.
TEST(BuiltMedia, EveryResourceTheGameReadsIsBuilt) {
  std::vector<std::string> missing;
  for (const std::string& path : MediaCatalogue::ResourcePaths())
    if (!engine::Resources::Exists(path)) missing.push_back(path);
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << (missing.empty() ? "" : missing.front());
}

TEST(BuiltMedia, BuiltInPicturesDecodeAndSpritesHaveAlpha) {
  for (const std::string& path : MediaCatalogue::ResourcePaths()) {
    if (!IsPicturePath(path)) continue;
    const auto file = engine::Resources::Find(path);
    ASSERT_TRUE(file) << path;
    const auto bytes = ReadAll(*file);
    const auto texture = engine::Texture::Decode(bytes);
    ASSERT_TRUE(texture) << path;
    EXPECT_LE(std::max(texture->width(), texture->height()), 1920) << path;
    if (path.rfind("UI/", 0) == 0 || path.rfind("Avatars/", 0) == 0) {
      // Round or rounded pictures leave their corners see-through.
      EXPECT_EQ(engine::ImageHeader::Read(bytes)->format, engine::ImageFormat::Png) << path;
      EXPECT_EQ(texture->GetPixel32(0, 0).a, 0) << path;
    }
  }
}

TEST(BuiltMedia, FileStorePicturesDecodeWithinTheCap) {
  const fs::path files = SeedFolder() / "files";
  // Counts full-size pictures only, since the || below skips the increment for thumbnails.
  // Pictures 0, 10, 20 and so on get the full decode, while the header and size checks run on each
  // file.
  int decoded = 0;
  for (const std::string& path : MediaCatalogue::FileStorePaths()) {
    const auto bytes = ReadAll(files / path);
    // An absent file also reads as empty, so this is the check that it exists at all.
    ASSERT_FALSE(bytes.empty()) << path;
    EXPECT_LE(bytes.size(), kPictureCap) << path;
    const auto header = engine::ImageHeader::Read(bytes);
    ASSERT_TRUE(header) << path;
    EXPECT_EQ(header->format, engine::ImageFormat::Jpeg) << path;
    const bool thumb = path.rfind("BackgroundThumbs/", 0) == 0;
    EXPECT_EQ(header->width, thumb ? 270 : 1080) << path;
    EXPECT_EQ(header->height, thumb ? 480 : 1920) << path;
    // A full decode of every thumbnail and of every tenth picture.
    if (thumb || decoded++ % 10 == 0) {
      EXPECT_TRUE(engine::Texture::Decode(bytes)) << path;
    }
  }
}

TEST(BuiltMedia, SoundsAreShortLoudEnoughAndNeverClip) {
  for (const std::string& path : MediaCatalogue::ResourcePaths()) {
    if (path.rfind("Audio/", 0) != 0) continue;
    const auto file = engine::Resources::Find(path);
    ASSERT_TRUE(file) << path;
    auto bytes = ReadAll(*file);
    const auto clip = engine::AudioClip::FromBytes(path, bytes);
    ASSERT_TRUE(clip) << path;
    EXPECT_EQ(clip->format(), engine::AudioFormat::Wav) << path;
    if (path == "Audio/Music") {
      EXPECT_NEAR(clip->length(), 16.f, 0.1f);
    } else {
      EXPECT_LT(clip->length(), 2.5f) << path;
    }
    // 16-bit samples after the 44-byte header: a clear peak, below full scale.
    int peak = 0;
    // Samples are little-endian: bytes 0x30 0xF8 make 0xF830, which the int16 cast turns into
    // -2000, a peak of 2000. Widening to int before abs() leaves room for -32768, whose magnitude
    // does not fit 16 bits. An odd last byte is ignored.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2)
      peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8)))));
    // A clipped sample would sit at about 32767, so this bound leaves some 2% of headroom; the
    // lower bound, about a quarter of full scale, catches silent or faint sounds.
    EXPECT_LT(peak, 32000) << path;
    EXPECT_GT(peak, 8000) << path;
  }
}

TEST(BuiltMedia, RemoteSeedServesEveryNodeTheGameReads) {
  // A server seeded from the built database alone (the pictures are checked above).
  const fs::path temp = fs::temp_directory_path() / ("lorvane-seed-check-" + std::to_string(::getpid()));
  // A failed ASSERT returns before the removal at the end, so an earlier run with the same process
  // id may have left its folder, and the server must start from the fresh seed.
  fs::remove_all(temp);
  fs::create_directories(temp / "seed");
  fs::copy_file(SeedFolder() / "database.json", temp / "seed" / "database.json");
  platform::TreeServer server(temp / "server", temp / "seed");
  // Reads go through the server's own path parsing and rendering, so a node that is in the JSON
  // file but not served shows up as null.
  const auto read = [&](const std::string& path) {
    return platform::TreeStore::Render(server.Read(platform::ParsePath(path), "checker"));
  };

  for (const std::string& path : MediaCatalogue::DatabasePaths()) EXPECT_FALSE(read(path).is_null()) << path;

  // Configuration sheets are flat objects of texts.
  for (const std::string& path : MediaCatalogue::DatabasePaths()) {
    if (path.rfind("config/", 0) != 0) continue;
    const json sheet = read(path);
    ASSERT_TRUE(sheet.is_object()) << path;
    // Numbers are texts here too: "100" passes, a bare 100 fails.
    for (const auto& [key, value] : sheet.items()) EXPECT_TRUE(value.is_string()) << path << "/" << key;
  }
  // Has to change together with SeedBuild::GlobalSheet().
  EXPECT_EQ(read("config/global")["HintPrice"], "100");

  // Two weighted sets per language, each level in the slot-level form.
  for (const std::string& path : MediaCatalogue::DatabasePaths()) {
    if (path.rfind("levelSet/", 0) != 0) continue;
    const json meta = read(path);
    ASSERT_TRUE(meta.is_array()) << path;
    ASSERT_EQ(meta.size(), 2u) << path;
    // Cuts the language out of the path by dropping the 9 characters of "levelSet/" and the 5 of
    // "/meta": "levelSet/EN/meta" has 16, which leaves the 2 of "EN".
    const std::string language = path.substr(9, path.size() - 9 - 5);
    for (const json& set : meta) {
      EXPECT_GT(set["Weight"].get<float>(), 0.f);
      const int count = set["LevelCount"].get<int>();
      EXPECT_EQ(count, 600);
      const json levels = read("levelSet/" + language + "/" + set["LevelsetName"].get<std::string>());
      // Levels are keyed by number from 1, beside a "count" entry, so the loop asks for the keys
      // by name and does not walk the object.
      for (int n = 1; n <= count; ++n) {
        const json& level = levels[std::to_string(n)];
        ASSERT_TRUE(level.is_object()) << language << " level " << n;
        EXPECT_FALSE(level["RootWords"].empty()) << language << " level " << n;
        EXPECT_FALSE(level["Structure"]["Lines"].empty()) << language << " level " << n;
      }
    }
  }

  // English challenge levels decode in the binary level format.
  for (const std::string& type : MediaCatalogue::ChallengeTypes()) {
    const json levels = read("challengeLevels2/EN/" + type);
    ASSERT_FALSE(levels.empty()) << type;
    for (const auto& [index, record] : levels.items()) {
      const std::string text = record["LevelData"].get<std::string>();
      ASSERT_EQ(text.rfind("base64encoded|", 0), 0u);
      // 14 is the length of "base64encoded|", the prefix SeedBuild::Tree() puts before the text.
      // Decoding the rest tests the encoder and the choice of pack levels together.
      EXPECT_TRUE(LevelCodec::Decode(Language::EN, Base64Decode(text.substr(14)))) << type << index;
      EXPECT_GT(record["ActionInterval"].get<float>(), 0.f);
    }
  }
  fs::remove_all(temp);
}
