#pragma once
// One-time flags of the game's progress, each stored under "GameMilestone__" and the member's name.
#include <cstdint>
#include <optional>
#include <string_view>

enum class Milestone : std::int32_t { GameInstalled, GameConfigured, GameInitialized, TermsAndConditionsAccepted, FirstLanguageSelected, GameplayTutorialCompleted, ShuffleTutorialCompleted, HintTutorialCompleted, TargetedHintTutorialCompleted, WandTutorialCompleted, FirstBonusWordFound, UsernameChanged, ChallengeWinned, RemoteProgressCreated, IncenseTutorialCompleted };

inline constexpr int kMilestoneCount = 15;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(Milestone value);

// The member named exactly (case-sensitive); none for any other text.
std::optional<Milestone> ParseMilestone(std::string_view name);
