#pragma once
// How an earned gold amount is shown.
#include <cstdint>

enum class GoldAnimationType : std::int32_t { NoAnimation, LevelComplete, LevelCompleteWithReward, FlyingGems };
