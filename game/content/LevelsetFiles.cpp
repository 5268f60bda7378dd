/*
 * Turns a language, a set name and a level number into a path, and gives none as soon as the name
 * fails IsValidName. LevelFile builds on LevelsetFolder, which makes the name check, so both
 * refuse the same names. Nothing here touches the disk: a returned path may not exist yet.
 */
#include "game/content/LevelsetFiles.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

bool LevelsetFiles::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > kMaxNameLength) return false;
  // Dots and slashes are refused, so "../x" fails and an accepted name stays a single folder below
  // its language. The explicit ranges keep the answer independent of the locale, unlike isalnum.
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

std::optional<std::string> LevelsetFiles::StoredLevelsetName() {
  std::string name = LS::Get(SKe::LevelsetName);
  if (!IsValidName(name)) return std::nullopt;
  return name;
}

std::optional<std::filesystem::path> LevelsetFiles::LevelsetFolder(Language language, std::string_view levelsetName) {
  // Reads the global data path at the time of the call; the other overload works purely from its
  // arguments.
  return LevelsetFolder(std::filesystem::path(engine::Application::persistentDataPath()), language, levelsetName);
}

std::optional<std::filesystem::path> LevelsetFiles::LevelsetFolder(const std::filesystem::path& persistentDataPath,
                                                                   Language language, std::string_view levelsetName) {
  if (!IsValidName(levelsetName)) return std::nullopt;
  return persistentDataPath / "Levels" / std::string(EnumName(language)) / std::string(levelsetName);
}

std::optional<std::filesystem::path> LevelsetFiles::LevelFile(const std::filesystem::path& persistentDataPath,
                                                              Language language, std::string_view levelsetName,
                                                              int level) {
  auto folder = LevelsetFolder(persistentDataPath, language, levelsetName);
  if (!folder) return std::nullopt;
  // The number is not checked: level 12 gives "12.bytes", and 0 or a negative number gives a path
  // too.
  return *folder / (std::to_string(level) + ".bytes");
}

std::optional<std::filesystem::path> LevelsetFiles::LevelFile(Language language, std::string_view levelsetName, int level) {
  auto folder = LevelsetFolder(language, levelsetName);
  if (!folder) return std::nullopt;
  return *folder / (std::to_string(level) + ".bytes");
}
