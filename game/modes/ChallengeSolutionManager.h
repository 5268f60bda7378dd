#pragma once
// The score of a challenge game and its simulated opponent. Every cell counts one point for whoever
// fills it first; the opponent fills one whole word every Interval seconds on average (a wait drawn
// in [Interval - 1, Interval + 1)), whatever the player does, once the start countdown is over. The
// header shows the scores and the time to the opponent's next word. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/gameplay/GameplayObject.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/modes/MultiplayerBoxView.h"
#include "game/storage/Challenge.h"

class ChallengeSolutionManager : public GameplayObject<ChallengeSolutionManager> {
 public:
  ChallengeSolutionManager() = default;
  ChallengeSolutionManager(const ChallengeSolutionManager&) = default;

  // The opponent's mean seconds per word; set by the level manager for each game.
  static float Interval;
  static constexpr float kDefaultInterval = 15.f;
  static constexpr float kTickSeconds = 0.05f;

  // Scene data.
  engine::Ref<SolutionManager> solutionManager;
  engine::Ref<MultiplayerBoxView> multiplayerBoxView;

  int MyScore = 0;
  int OtherScore = 0;

  // Counts the cell once, for whoever filled it first; an opponent's cell is revealed in the
  // opponent's colour. Then the broker checks for the end.
  void Solve(engine::Vector2Int position, bool playerSolved);
  // One move of the opponent: every cell of a random word that still has an empty cell.
  void FindWord();

  const std::vector<engine::Vector2Int>& SolvedPositions() const { return solvedPositions; }
  // The wait the opponent drew for its coming word (0 before the first).
  float CurrentWait() const { return currentWait; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject::VisitRefs(v);
    v(solutionManager, multiplayerBoxView);
  }

 private:
  engine::Routine OpponentRoutine();
  void Progress(float percentage);

  std::shared_ptr<Challenge> challenge;
  std::vector<engine::Vector2Int> solvedPositions;
  float currentWait = 0.f;
};
