/*
 * Maps verdicts to names and back through one table indexed by the enumerator's value, so its
 * entries must stay in the order of the enum.
 */
#include "game/content/SolveWordResult.h"

#include <array>

namespace {
constexpr std::array<std::string_view, kSolveWordResultCount> kNames = {
    "Added", "NotExist", "Duplicate", "Bonusword", "BonuswordDuplicate", "SecretWord", "SecretWordDuplicate"};
}  // namespace

std::string_view EnumName(SolveWordResult value) {
  // A negative value becomes a huge index and so fails the range test as well.
  const auto i = static_cast<std::size_t>(value);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

// The match is exact, including case; an unknown name gives none.
std::optional<SolveWordResult> ParseSolveWordResult(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<SolveWordResult>(i);
  return std::nullopt;
}
