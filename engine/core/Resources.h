#pragma once
// The app's built-in resources: files under one root folder, addressed by their path without
// extension ("LanguageData/EN/strings" finds LanguageData/EN/strings.bytes or .txt, or a file of
// exactly that name). A folder of many small files may instead be built as one pack file beside
// it ("LevelData/EN.pack" for "LevelData/EN/17"), read through its index without searching the
// file system; a loose file of the same name wins. A missing resource gives none. A path never
// leaves the root: absolute paths, ".." segments, empty segments and backslashes are refused (and
// logged) as missing.
//
// Concurrency: any thread (workers load level packs); the root is guarded by a mutex.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;
class Texture;

class Resources {
 public:
  // Until set, the root is $LORVANE_RESOURCES, else "resources" next to the executable.
  static void SetRoot(const std::filesystem::path& root);
  static std::filesystem::path Root();

  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
  static bool Exists(std::string_view path);
  // The loose file a resource path names, for loaders of other kinds (pictures, sounds, fonts);
  // none for what lives in a pack.
  static std::optional<std::filesystem::path> Find(std::string_view path);

  // Pictures (PNG / JPEG), decoded once and shared while anyone holds them; none when missing or
  // undecodable. Main thread only. A sprite covers the whole picture with its pivot in the centre.
  static std::shared_ptr<Texture> LoadTexture(std::string_view path);
  static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
  // Forgets the loaded pictures nothing else holds any more.
  static void UnloadUnusedAssets();
};

}  // namespace engine
