#pragma once
// The verdict on a submitted word.
#include <cstdint>
#include <optional>
#include <string_view>

enum class SolveWordResult : std::int32_t {
  Added,               // a placed word (or slot) was newly filled
  NotExist,            // the word is not accepted
  Duplicate,           // the placed word is already solved, or the typed word was already used
  Bonusword,           // a bonus word found for the first time
  BonuswordDuplicate,  // a bonus word found before
  SecretWord,          // a new bonus word that could also be laid on the board
  SecretWordDuplicate, // a secret word found before
};

inline constexpr int kSolveWordResultCount = 7;

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(SolveWordResult value);
std::optional<SolveWordResult> ParseSolveWordResult(std::string_view name);
