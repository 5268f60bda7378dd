#pragma once
// The names of the nine per-game play statistics, as they end the stored keys and in report order.
#include <array>
#include <string_view>

namespace GameplayStatsKeys {

inline constexpr std::string_view MatchCount = "match_count";
inline constexpr std::string_view BonusCount = "bonus_count";
inline constexpr std::string_view RepeatCount = "repeat_count";
inline constexpr std::string_view NoMatchCount = "no_match_count";
inline constexpr std::string_view Hint1 = "hint1";  // hint
inline constexpr std::string_view Hint2 = "hint2";  // targeted hint
inline constexpr std::string_view Hint3 = "hint3";  // wand
inline constexpr std::string_view Hint4 = "hint4";  // incense
inline constexpr std::string_view Duration = "duration";

inline constexpr std::array<std::string_view, 9> All = {MatchCount, BonusCount, RepeatCount, NoMatchCount, Hint1,
                                                        Hint2,      Hint3,      Hint4,       Duration};

}  // namespace GameplayStatsKeys
