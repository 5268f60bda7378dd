#pragma once
// The change journal: the latest value of every remotely saved key written since cloud save last
// drained it, grouped by kind and keyed by the full stored key. Not a history: a second write of a
// key replaces its entry. Deletions are not journaled.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/DateTime.h"
#include "game/storage/Score.h"

class ChangeTrack {
 public:
  std::map<std::string, bool> Booleans;
  std::map<std::string, std::int32_t> Integers;  // enumerations too, as their numbers
  std::map<std::string, std::int64_t> Longs;
  std::map<std::string, std::string> Strings;
  std::map<std::string, float> Floats;
  std::map<std::string, engine::DateTime> Dates;  // as written, kind included
  std::map<std::string, Score> Scores;

  bool Empty() const {
    return Booleans.empty() && Integers.empty() && Longs.empty() && Strings.empty() && Floats.empty() &&
           Dates.empty() && Scores.empty();
  }
  std::size_t Count() const {
    return Booleans.size() + Integers.size() + Longs.size() + Strings.size() + Floats.size() + Dates.size() +
           Scores.size();
  }

  // Takes every entry of `newer`, replacing the entries of the same key here.
  void MergeNewer(const ChangeTrack& newer);
  // Takes the entries of `older` whose key is not here yet: what was written since stays.
  void MergeOlder(const ChangeTrack& older);
  // Drops the entries that hold exactly the value they hold in `settled`; a key written again since
  // keeps its newer value.
  void RemoveSettled(const ChangeTrack& settled);
  // Drops the entry of this key from every group.
  void Remove(const std::string& key);

  bool operator==(const ChangeTrack&) const = default;
};
