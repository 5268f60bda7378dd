/*
 * Maps challenge kinds to their enumerator names and back; parsing compares against EnumName, so
 * both directions share one spelling.
 */
#include "game/modes/ChallengeType.h"

std::string_view EnumName(ChallengeType value) {
  switch (value) {
    case ChallengeType::None: return "None";
    case ChallengeType::Daily: return "Daily";
    case ChallengeType::Tutorial: return "Tutorial";
    case ChallengeType::Easy: return "Easy";
    case ChallengeType::Medium: return "Medium";
    case ChallengeType::Hard: return "Hard";
  }
  // Reached only by a number cast to the type that matches no member.
  return {};
}

std::optional<ChallengeType> ParseChallengeType(std::string_view name) {
  for (ChallengeType type : kChallengeTypes)
    if (EnumName(type) == name) return type;
  return std::nullopt;
}
