/*
 * Answers which stored names a cloud record may carry and in which group. The first lookup builds
 * one name table from the key table, the milestones and the event counters, and later lookups
 * reuse it. Flags changed on a key after that have no effect here.
 */
#include "game/storage/RemoteSavedKeys.h"

#include <optional>
#include <typeinfo>

#include "game/storage/ChangeTrackJson.h"
#include "game/storage/GameEvent.h"
#include "game/storage/LS.h"
#include "game/storage/Milestone.h"
#include "game/storage/SKe.h"

namespace {

// The group a key's values are journaled in; none for records and lists other than a score.
std::optional<std::string_view> GroupOfKey(const IStorageKey& key) {
  const auto& groups = ChangeTrackJson::Groups;
  switch (key.ValueKind()) {
    case StorageValueKind::Boolean: return groups[0];
    case StorageValueKind::Integer:
    // Enumerations travel with the integers, so LevelsetStatus and GoldAmount share a group.
    case StorageValueKind::Enumeration: return groups[1];
    case StorageValueKind::Long: return groups[2];
    case StorageValueKind::String: return groups[3];
    case StorageValueKind::Floating: return groups[4];
    case StorageValueKind::Date: return groups[5];
    case StorageValueKind::Object:
      // The type must match exactly; a list of scores gets no group.
      if (key.Type() == typeid(std::optional<Score>) || key.Type() == typeid(Score)) return groups[6];
      return std::nullopt;
  }
  return std::nullopt;
}

const std::map<std::string, std::string_view, std::less<>>& Table() {
  static const auto table = [] {
    std::map<std::string, std::string_view, std::less<>> names;
    for (const IStorageKey* key : SKe::All()) {
      if (!key->SaveRemote()) continue;
      const auto group = GroupOfKey(*key);
      // A remote flag alone is not enough: ActedProgressItems has it, but its list type has no
      // group.
      if (!group) continue;
      if (key->IsLanguageSensitive()) {
        // Level adds Level_EN, Level_DE and so on, so names of languages other than the current
        // one are known too.
        for (Language language : AllLanguages()) names.emplace(key->KeyByLanguage(language), *group);
      } else {
        names.emplace(key->KeyByLanguage(Language::EN), *group);
      }
    }
    for (int i = 0; i < kMilestoneCount; ++i)
      names.emplace(LS::MilestoneKey(static_cast<Milestone>(i)), ChangeTrackJson::Groups[0]);
    for (int i = 0; i < kGameEventCount; ++i)
      names.emplace(LS::EventKey(static_cast<GameEvent>(i)), ChangeTrackJson::Groups[1]);
    return names;
  }();
  return table;
}

}  // namespace

std::optional<std::string_view> RemoteSavedKeys::GroupOf(const std::string& storedName) {
  const auto& table = Table();
  const auto it = table.find(storedName);
  if (it == table.end()) return std::nullopt;
  return it->second;
}

bool RemoteSavedKeys::Accepts(std::string_view group, const std::string& storedName) {
  const auto found = GroupOf(storedName);
  // A known name in the wrong group is refused, such as GoldAmount among the Booleans.
  return found && *found == group;
}
