#pragma once
// Where the downloaded levels of a level set live: one file per level at
// {persistent data}/Levels/{language}/{level set}/{n}.bytes. A level-set name comes from outside
// (the remote offer, a cloud restore) and becomes a folder name, so only [A-Za-z0-9_-]{1,64} is
// accepted; any other name counts as no level set. Every path to these files goes through here.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/Language.h"

class LevelsetFiles {
 public:
  // The set that holds the binary levels above 2000, under their number minus 2000.
  static constexpr std::string_view kNextLevels = "nextLevels";
  static constexpr std::size_t kMaxNameLength = 64;

  static bool IsValidName(std::string_view name);
  // The stored "LevelsetName" when it is a valid name; none when empty or invalid.
  static std::optional<std::string> StoredLevelsetName();
  // The folder of a set; none for an invalid name.
  static std::optional<std::filesystem::path> LevelsetFolder(Language language, std::string_view levelsetName);
  // The file of level n of a set; none for an invalid name.
  static std::optional<std::filesystem::path> LevelFile(Language language, std::string_view levelsetName, int level);
  // The same under a given persistent data folder, for worker threads that were handed a copy of it.
  static std::optional<std::filesystem::path> LevelsetFolder(const std::filesystem::path& persistentDataPath,
                                                             Language language, std::string_view levelsetName);
  static std::optional<std::filesystem::path> LevelFile(const std::filesystem::path& persistentDataPath,
                                                        Language language, std::string_view levelsetName, int level);
};
