#pragma once
// The start of a challenge game: five seconds after StartTheGame the overlay has counted 3, 2, 1 and
// go, and the board opens. An open popup (the first-challenge tutorial) holds the count at three
// seconds until it closes. Starting saves the record with one video owed, so a game given up by
// closing the app counts as lost. Main thread only; times are game time.
#include <memory>

#include "engine/scene/Ref.h"
#include "game/gameplay/GameplayObject.h"
#include "game/modes/GameLockView.h"
#include "game/storage/Challenge.h"

class ChallengeGameStartManager : public GameplayObject<ChallengeGameStartManager> {
 public:
  ChallengeGameStartManager() = default;
  ChallengeGameStartManager(const ChallengeGameStartManager&) = default;

  // Scene data.
  engine::Ref<GameLockView> gameLock;

  static constexpr float kStartDelaySeconds = 5.f;
  static constexpr float kPopupHoldSeconds = 3.f;

  void StartTheGame();

  bool Started() const { return started; }
  bool GameStarted() const { return gameStarted; }
  float TargetStartTime() const { return targetStartTime; }

 protected:
  void Update() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject::VisitRefs(v);
    v(gameLock);
  }

 private:
  bool started = false;
  bool gameStarted = false;
  float targetStartTime = 0.f;
  std::shared_ptr<Challenge> challlenge;
};
