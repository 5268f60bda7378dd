#pragma once
// What every ad callback receives.
#include <cstdint>

enum class AdViewResult : std::int32_t { NotDisplayed = -1, NotViewed = 0, Viewed = 1 };
