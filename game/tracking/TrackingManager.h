#pragma once
// Sends the game-start event once the running level is ready, and the game-closed / game-start pair
// when the app is paused and resumed during an unfinished level.
#include "game/gameplay/GameplayObject.h"

class TrackingManager : public GameplayObject<TrackingManager> {
 public:
  TrackingManager() = default;
  TrackingManager(const TrackingManager&) = default;

  void Initialize(GameBroker* broker) override { GameplayObject::Initialize(broker); }
  void EnterApplication() override;
  void ExitApplication() override;

  static constexpr float kLevelReadyTimeoutSeconds = 3.f;

 protected:
  void OnEnable() override;

 private:
  engine::Routine TrackStart();
};
