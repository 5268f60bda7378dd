/*
 * Reads the level-set offer, single levels and whole sets from the remote database. The public
 * methods pick a database node and hand its reference to a coroutine helper, which awaits the
 * snapshot and converts it. Single levels stay raw JSON, while the offer and whole sets are parsed
 * here. A failed read reaches the awaiting caller as a failed task, but unreadable content is
 * turned into an empty or shortened result.
 */
#include "game/content/LevelsetRepository.h"

#include "engine/core/SafeJson.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/content/LevelsetFiles.h"
#include "platform/Services.h"

namespace {

using platform::DatabaseReference;
using platform::DataSnapshot;

// Takes the reference by value, as the other readers do, so the coroutine owns it while suspended
// and does not depend on the repository that started it.
engine::Task<std::optional<std::string>> ReadRaw(DatabaseReference reference) {
  const DataSnapshot snapshot = co_await reference.GetValueAsync();
  if (!snapshot.Exists()) co_return std::nullopt;
  co_return snapshot.GetRawJsonValue();
}

std::optional<std::vector<LevelsetMeta>> ParseMeta(const std::optional<std::string>& raw) {
  if (!raw || raw->empty()) return std::nullopt;
  try {
    const nlohmann::json document = engine::SafeJson::Parse(*raw);
    if (document.is_null()) return std::nullopt;
    // One damaged entry throws for the whole list, so a LevelCount of 1e10 in one set also
    // discards the good sets beside it.
    return document.get<std::vector<LevelsetMeta>>();
  } catch (...) {
    // A malformed offer is no offer.
    return std::nullopt;
  }
}

engine::Task<std::vector<LevelsetMeta>> ReadMeta(DatabaseReference reference) {
  const std::optional<std::string> raw = co_await ReadRaw(std::move(reference));
  co_return ParseMeta(raw).value_or(std::vector<LevelsetMeta>{});
}

engine::Task<std::map<std::string, UltraLevel>> ReadLevelset(DatabaseReference reference) {
  // Awaited outside the try block, so a failed read fails the task instead of looking like an
  // empty set.
  const DataSnapshot snapshot = co_await reference.GetValueAsync();
  std::map<std::string, UltraLevel> levels;
  try {
    if (snapshot.Exists() && snapshot.HasChildren()) {
      for (const DataSnapshot& child : snapshot.Children()) {
        const std::optional<std::string> raw = child.GetRawJsonValue();
        // "count" and "meta" sit beside the levels but are not levels; without this skip they
        // would go to the level parser, and a rejected one would end the walk.
        if (!raw || child.Key().empty() || child.Key() == "count" || child.Key() == "meta") continue;
        std::optional<UltraLevel> level = UltraLevel::FromJson(*raw);
        // Jumps to the handler below, which logs and keeps the levels gathered so far: if "2" is
        // unreadable, "1" is returned and "3" is never looked at.
        if (!level) throw std::runtime_error("level " + child.Key() + " of the set is not a slot level");
        levels.insert_or_assign(child.Key(), std::move(*level));
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Error("Level set {} could not be read: {}", reference.Path(), e.what());
  }
  levels.erase("meta");
  co_return levels;
}

}  // namespace

LevelsetRepository::LevelsetRepository() {
  const auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("the remote services are not set up");
  // levelsRoot already holds its default here, because member initialisers run before the
  // constructor body.
  dbReference = services->RootReference().Child(levelsRoot);
  nextLevelsReference = services->RootReference().Child(std::string(LevelsetFiles::kNextLevels));
}

engine::Task<std::vector<LevelsetMeta>> LevelsetRepository::GetMeta(Language language) const {
  return ReadMeta(dbReference.Child(EnumName(language)).Child("meta"));
}

engine::Task<std::optional<std::string>> LevelsetRepository::GetLevel(Language language, std::string levelsetName,
                                                                      int idx) const {
  // "nextLevels" is a root node of its own, so looking it up below "levelSet" would miss it.
  if (levelsetName == LevelsetFiles::kNextLevels) return GetInfiniteLevel(language, idx);
  return ReadRaw(dbReference.Child(EnumName(language)).Child(levelsetName).Child(std::to_string(idx)));
}

engine::Task<std::optional<std::string>> LevelsetRepository::GetInfiniteLevel(Language language, int idx) const {
  // Applies to the "levelSet" node, although the level itself is read from "nextLevels".
  dbReference.KeepSynced(true);
  return ReadRaw(nextLevelsReference.Child(EnumName(language)).Child(std::to_string(idx)));
}

engine::Task<std::map<std::string, UltraLevel>> LevelsetRepository::GetLevelset(Language language,
                                                                                std::string levelsetName) const {
  return ReadLevelset(dbReference.Child(EnumName(language)).Child(levelsetName));
}
