/*
 * Turns milestones into their names and back through one table indexed by the enumerator's number.
 */
#include "game/storage/Milestone.h"

#include <array>

namespace {
// Must follow the enum's order. Renaming an entry changes the storage key built from it, and a
// missing one would leave an empty name that ParseMilestone matches for "".
constexpr std::array<std::string_view, kMilestoneCount> kNames = {"GameInstalled", "GameConfigured", "GameInitialized", "TermsAndConditionsAccepted", "FirstLanguageSelected", "GameplayTutorialCompleted", "ShuffleTutorialCompleted", "HintTutorialCompleted", "TargetedHintTutorialCompleted", "WandTutorialCompleted", "FirstBonusWordFound", "UsernameChanged", "ChallengeWinned", "RemoteProgressCreated", "IncenseTutorialCompleted"};
}  // namespace

std::string_view EnumName(Milestone value) {
  const auto v = static_cast<std::int64_t>(value);
  if (v < 0 || v >= kMilestoneCount) return {};
  return kNames[static_cast<std::size_t>(v)];
}

std::optional<Milestone> ParseMilestone(std::string_view name) {
  for (int i = 0; i < kMilestoneCount; ++i)
    if (kNames[i] == name) return static_cast<Milestone>(i);
  return std::nullopt;
}
