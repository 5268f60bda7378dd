#pragma once
// The broker of the word-report mode: loads the level the player means (the one being played, or
// the one just finished), takes the word to report from the wheel or from the list of found words,
// judges it against what the player found there and sends the report. Main thread only.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/gameplay/GameBroker.h"
#include "game/modes/ReportModel.h"
#include "game/modes/ReportType.h"

class SolutionManager;

class ReportBroker : public GameBroker {
 public:
  ReportBroker() = default;
  ReportBroker(const ReportBroker&) = default;

  // Set by whoever enters the mode.
  static std::set<std::string> SolvedWords;
  static ::ReportType ReportType;
  static bool LevelEnd;
  static std::shared_ptr<CrosswordPuzzle> LastPuzzle;
  static std::optional<std::string> currentWord;

  // Scene data.
  engine::Ref<SolutionManager> solutionManager;
  engine::Ref<engine::Text> text, text2;
  engine::Ref<engine::Button> reportButton;
  engine::Ref<engine::Text> reportButtonText;
  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::GameObject> mainContainer;

  // Enters the mode with the found words of the level: from its end or from inside it.
  static void Enter(std::set<std::string> solvedWords, bool levelEnd);
  // The menu's report action after a level: the found words of the level just played.
  static void EnterAtLevelEnd();
  // The words the player found in the puzzle: its bonus words with its slot words (or its placed words).
  static std::set<std::string> FoundWords(const CrosswordPuzzle* puzzle);
  // The level the report is about: the one just finished at a level's end, else the one played.
  static int ReportedLevel();

  void Initialize() override;
  void SolveWord(const std::string& word) override;
  CrosswordBoxView* SolvePosition(engine::Vector2Int position, bool save, bool shouldDraw) override;
  void SolvePositions(const std::vector<engine::Vector2Int>& positions) override;
  bool CheckCompleted() override { return false; }
  void CompleteTheGame(bool /*isForced*/, bool /*showCompleteScreen*/) override {}
  void ExitTheGame() override;
  void SaveProgress() {}

  void Report();
  void Cancel() { ExitTheGame(); }
  // The record of the word for the reported level.
  ReportModel BuildModel(const std::string& word) const;

  static constexpr float kToastSeconds = 3.f;
  static constexpr float kThanksSeconds = 2.f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    GameBroker::VisitRefs(v);
    v(solutionManager, text, text2, reportButton, reportButtonText, cancelButton, mainContainer);
  }

 private:
  void SetReportPossible(bool possible);
  void Reject(const std::string& word);
  engine::Routine SendRoutine(std::string word);
  bool sending = false;
};
