#pragma once
// The broker of a challenge game: a crossword raced against the simulated opponent on the same
// board. The player's words and revealed cells score for the player; a full board ends the game,
// won only with more cells than the opponent. The end is stored in the record being played (the
// active challenge) before any animation; leaving after the countdown is a lost game, leaving
// during it costs nothing. Main thread only.
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/storage/Challenge.h"

class ChallengeBroker : public GameBroker {
 public:
  ChallengeBroker() = default;
  ChallengeBroker(const ChallengeBroker&) = default;

  // From the set-up until the countdown ends; while set, leaving is not a lost game.
  static bool Starting;

  // Scene data.
  engine::Ref<SolutionManager> solutionManager;
  engine::Ref<ChallengeSolutionManager> challengeSolutionManager;
  engine::Ref<engine::RectTransform> myAvatar, otherAvatar;

  // The record being played (the active challenge, taken on first use); none outside a run.
  std::shared_ptr<::Challenge> Challenge();

  void Initialize() override;
  void SolveWord(const std::string& word) override;
  CrosswordBoxView* SolvePosition(engine::Vector2Int position, bool save, bool shouldDraw) override;
  void SolvePositions(const std::vector<engine::Vector2Int>& positions) override;
  bool CheckCompleted() override;
  // Ends the game once: a later call (a back press while the end plays) does nothing.
  void CompleteTheGame(bool isForced, bool showCompleteScreen) override;
  // Does nothing once the game has ended.
  void ExitTheGame() override;
  // The run's hint allowance of the type; throws for an expedition (no allowance) or a type without one.
  std::int32_t PowerUpAmount(PowerUpType type) override;
  void SaveProgress() {}

  void SycnSolvedPosition(engine::Vector2Int position);
  std::vector<engine::Vector2Int> CreateSolvedPositionsForWord(const std::string& word, bool isSecret) const;
  void SaveChallenge();

  static constexpr float kEndDelaySeconds = 1.2f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    GameBroker::VisitRefs(v);
    v(solutionManager, challengeSolutionManager, myAvatar, otherAvatar);
  }

 private:
  engine::Routine ShowLevelCompleteScreen(bool isForced);
  engine::Routine CollectBrill();
  // Where a finished game goes: the run's complete panel or its intermission popup; a scene without
  // them returns the player to the main screen, where the challenge card shows the stored run.
  void OpenLevelComplete();
  void OpenIntermission();
  engine::Color FoundBoxColor() const;
  SolutionManager* Judge() const;

  std::shared_ptr<::Challenge> challenge;
};
