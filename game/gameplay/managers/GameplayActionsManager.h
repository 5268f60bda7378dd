#pragma once
// Switches the gameplay screen's action buttons on or off at every level start, by game mode and
// level. In this form it holds the rules; the buttons it switches come with the power-ups.
#include <cstdint>

#include "game/gameplay/GameplayObject.h"

class GameplayActionsManager : public GameplayObject<GameplayActionsManager> {
 public:
  GameplayActionsManager() = default;
  GameplayActionsManager(const GameplayActionsManager&) = default;

  // Keeps the broker and reads the current level.
  void Initialize(GameBroker* broker) override;

  // Single play from the shuffle level on; every other mode.
  bool IsShuffleButtonEnabled() const;
  // Single play from the hint level on; challenges; never in the mini game or word reports.
  bool IsHintButtonEnabled() const;

  std::int32_t level = 0;
  // Written by the challenge promotion.
  static bool IsExpedition;
};
