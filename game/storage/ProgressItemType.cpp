/*
 * Translates path item kinds to text and back by their position in one name table.
 */
#include "game/storage/ProgressItemType.h"

#include <array>

namespace {
// Entries must keep the enumerator order, since the position is the value: 2 gives "Gift" and 3
// gives "MiniGame".
constexpr std::array<std::string_view, kProgressItemTypeCount> kNames = {"None", "Normal", "Gift", "MiniGame", "CountryChange", "LocationChange", "GrammarQuiz"};
}  // namespace

std::string_view EnumName(ProgressItemType value) {
  const auto v = static_cast<std::int64_t>(value);
  if (v < 0 || v >= kProgressItemTypeCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<ProgressItemType> ParseProgressItemType(std::string_view name) {
  for (int i = 0; i < kProgressItemTypeCount; ++i)
    if (kNames[i] == name) return static_cast<ProgressItemType>(i);
  return std::nullopt;
}
