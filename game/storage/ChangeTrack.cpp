#include "game/storage/ChangeTrack.h"

namespace {

// The seven groups side by side, so every operation treats them alike.
template <class Fn>
void EachGroup(ChangeTrack& self, const ChangeTrack& other, Fn&& fn) {
  fn(self.Booleans, other.Booleans);
  fn(self.Integers, other.Integers);
  fn(self.Longs, other.Longs);
  fn(self.Strings, other.Strings);
  fn(self.Floats, other.Floats);
  fn(self.Dates, other.Dates);
  fn(self.Scores, other.Scores);
}

}  // namespace

void ChangeTrack::MergeNewer(const ChangeTrack& newer) {
  EachGroup(*this, newer, [](auto& mine, const auto& theirs) {
    for (const auto& [key, value] : theirs) mine.insert_or_assign(key, value);
  });
}

void ChangeTrack::MergeOlder(const ChangeTrack& older) {
  EachGroup(*this, older, [](auto& mine, const auto& theirs) {
    for (const auto& [key, value] : theirs) mine.try_emplace(key, value);
  });
}

void ChangeTrack::RemoveSettled(const ChangeTrack& settled) {
  EachGroup(*this, settled, [](auto& mine, const auto& theirs) {
    for (const auto& [key, value] : theirs) {
      const auto it = mine.find(key);
      // Dates compare by their ticks: a date is settled whatever kind it was written with.
      if (it != mine.end() && it->second == value) mine.erase(it);
    }
  });
}

void ChangeTrack::Remove(const std::string& key) {
  Booleans.erase(key);
  Integers.erase(key);
  Longs.erase(key);
  Strings.erase(key);
  Floats.erase(key);
  Dates.erase(key);
  Scores.erase(key);
}
