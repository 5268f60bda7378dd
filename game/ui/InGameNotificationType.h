#pragma once
// The kinds of card the main screen's notification carousel shows, in their stored order.
#include <array>

enum class InGameNotificationType {
  SpinWheel = 0,
  TryChallenge = 1,
  BuyStarterPack = 2,
  BuyNoADS = 3,
  Not1 = 4,
  Not2 = 5,
  Progress = 6,
};

inline constexpr std::array<InGameNotificationType, 7> kAllInGameNotificationTypes = {
    InGameNotificationType::SpinWheel,  InGameNotificationType::TryChallenge, InGameNotificationType::BuyStarterPack,
    InGameNotificationType::BuyNoADS,   InGameNotificationType::Not1,         InGameNotificationType::Not2,
    InGameNotificationType::Progress,
};
