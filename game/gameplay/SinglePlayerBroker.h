#pragma once
// The broker of the main level mode: builds the slot puzzle of the stored current level, hands every
// spelled word on to be judged, saves the level's progress after each change, notices completion
// and starts the level-end sequence. Leaving by back returns to the main screen.
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "game/gameplay/GameBroker.h"

class SinglePlayerBroker : public GameBroker {
 public:
  SinglePlayerBroker() = default;
  SinglePlayerBroker(const SinglePlayerBroker&) = default;

  void Initialize() override;
  void SolveWord(const std::string& word) override;
  CrosswordBoxView* SolvePosition(engine::Vector2Int position, bool save, bool shouldDraw) override;
  void SolvePositions(const std::vector<engine::Vector2Int>& positions) override;
  bool CheckCompleted() override;
  void CompleteTheGame(bool isForced, bool showCompleteScreen) override;
  void ExitTheGame() override;

  void SaveProgress();
  // A fresh start: not finished, no level, no last puzzle.
  void Flush();

  // The words handed to SolveWord in this level, in order (the word judge reads them from here
  // until it takes them over).
  const std::vector<std::string>& SubmittedWords() const { return submittedWords; }

  // The puzzle of the single-play level last initialised.
  static std::shared_ptr<CrosswordPuzzle> LastPuzzle;

  static constexpr float kCompleteDelaySeconds = 0.5f;

 private:
  engine::Routine LevelCompleteRoutine();
  static void OpenLevelComplete();
  engine::Color FoundBoxColor() const;
  std::vector<std::string> submittedWords;
};
