#pragma once
// Where location pictures live and the loaders that read them. A few pictures are built in
// ("Backgrounds/{id}"); every other one is downloaded once to {persistent data}/Backgrounds/{id}.jpg,
// with a thumbnail in Thumbs/{id}.jpg. A downloaded file that does not decode is deleted, so the
// next download run or the recovery fetches it again.
//
// Loaders: main thread. The folder helpers and existence checks: any thread (they read the copy of
// the persistent data folder that the picture services set when they start).
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"

class BackgroundImages {
 public:
  BackgroundImages() = delete;

  static constexpr std::array<int, 5> PreInstalledImages = {11, 12, 13, 100000, 200000};

  // The persistent data folder the picture paths start from (set by the picture services).
  static std::filesystem::path PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  static std::filesystem::path BackgroundsFolder();
  static std::filesystem::path ThumbsFolder();
  static std::filesystem::path BackgroundFile(int backgroundId);
  static std::filesystem::path ThumbFile(int backgroundId);

  static bool IsPreInstalled(int backgroundId);

  // A built-in picture from the resources, else the downloaded file decoded anew, else none.
  static std::shared_ptr<engine::Texture> GetBackground(int backgroundId);
  // The downloaded thumbnail decoded anew, or none.
  static std::shared_ptr<engine::Texture> GetThumb(int backgroundId);
  static bool HasImageDownloaded(int backgroundId);
  static bool HasThumbImageDownloaded(int backgroundId);
  // The animated background template of a location; the game ships none, so always empty.
  static engine::Prefab GetAnimation(int locationId);
};
