/*
 * Turns a letter count into gold, taking the count from the last puzzle or, failing that, from the
 * scene.
 */
#include "game/economy/GoldConfig.h"

#include "engine/scene/Scene.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/gameplay/ui/WheelLetterView.h"

std::int32_t GoldConfig::RewardForLetters(int letterCount, std::int32_t fallback) {
  // Three letters give 5, five give 15 and seven give 25.
  const int n = letterCount - 3;
  return n >= 0 ? 5 * n + 5 : fallback;
}

std::int32_t GoldConfig::LevelReward() {
  const auto& puzzle = SinglePlayerBroker::LastPuzzle;
  const int letters = puzzle ? static_cast<int>(puzzle->Letters.size()) : 0;
  // No puzzle or no letters counts as three letters.
  if (letters == 0) return RewardForLetters(3, kFallbackReward);
  // One or two letters fall through to the scene's wheel.
  if (letters >= 3) return RewardForLetters(letters, kFallbackReward);
  try {
    const int views = static_cast<int>(engine::FindObjectsOfType<WheelLetterView>().size());
    // Fewer than three views, or a failed search, end in the fallback of 50.
    return RewardForLetters(views, kFallbackReward);
  } catch (...) {
    return kFallbackReward;
  }
}
