#pragma once
// The word judge: takes a word a broker hands it, changes the puzzle by the verdict and plays the
// verdict's reaction: letters flying from the word preview into the board, the preview's found or
// not-found animation, a sound, a shake of the letters already placed, and the highlight of newly
// solved words. Single play is judged by the slot rule; the other modes ask the puzzle.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Vector2Int.h"
#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector2.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/content/SolveWordResult.h"
#include "game/core/BrindleSingleton.h"

class CrosswordBoxView;
class CrosswordLetterView;
class CrosswordView;
class SelectedWordView;

class SolutionManager : public BrindleSingleton<SolutionManager> {
 public:
  SolutionManager() = default;
  SolutionManager(const SolutionManager&) = default;

  // Raised when a word is placed or a secret word found.
  static engine::Event<> WordFound;

  // Scene data.
  engine::Ref<SelectedWordView> selectedWordView;
  engine::Ref<CrosswordView> crosswordView;

  std::vector<std::string> animatedWords;
  bool animating = false;
  std::vector<engine::Ref<CrosswordLetterView>> crosswordLetterViews;
  bool animationDisabled = false;
  std::string lastWord;
  std::set<std::string> solvedWords;

  SolveWordResult SolveTheWord(const std::shared_ptr<CrosswordPuzzle>& puzzle, const std::string& word, engine::Color color);
  // Places the puzzle's letter of one cell on the board; the cell's view, or none for a cell
  // without a letter.
  CrosswordBoxView* SolvePosition(CrosswordPuzzle& puzzle, engine::Vector2Int position, engine::Color color,
                                  engine::Vector2 startPoint, bool shouldDraw, bool isSecret);
  void Restart();
  void DisableAnimate() { animationDisabled = true; }
  void OnWordNotFound(CrosswordPuzzle& puzzle, const std::string& word);
  void UpdateLetters();
  // Throws std::out_of_range when no tile has the cell and allowNull is not set.
  CrosswordLetterView* GetLetterAtPosition(engine::Vector2Int position, bool allowNull) const;
  CrosswordBoxView* GetBoxAtPosition(engine::Vector2Int position) const;
  void DismissSelectedWordView(CrosswordPuzzle& puzzle, const std::string& word, bool isSecret, bool success);
  void AnimateLast() {}

  // Waits of the letter routines.
  static constexpr float kLettersDelaySeconds = 0.15f;
  static constexpr float kLetterStepSeconds = 0.01f;
  static constexpr int kHighlightFrameBudget = 10000;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(selectedWordView, crosswordView, crosswordLetterViews);
  }

 private:
  SolveWordResult SolveUltra(const std::shared_ptr<CrosswordPuzzle>& puzzle, const std::string& word, engine::Color color);
  void React(const std::shared_ptr<CrosswordPuzzle>& puzzle, const std::string& word, SolveWordResult result, engine::Color color);
  void OnDuplicate(const std::optional<CellList>& cells);
  void AnimateSolvedWords(const CrosswordPuzzle& puzzle, const std::string& word);
  std::vector<engine::Vector2> StartPoints() const;
  engine::Routine SolvePositionsRoutine(std::shared_ptr<CrosswordPuzzle> puzzle, std::string word, engine::Color color,
                                        std::vector<engine::Vector2> startPoints, bool isSecret);
  engine::Routine SolveUltraRoutine(std::shared_ptr<CrosswordPuzzle> puzzle, std::string word, engine::Color color,
                                    std::vector<engine::Vector2> startPoints);
  engine::Routine AnimateWord(std::vector<CellList> cellLists, bool colorLight);
  bool AnyCellWithoutLetter(const CellList& cells);
  bool AnyTileMoving(const CellList& cells);
};
