#pragma once
// The broker of the mini game: one row holding one five- or six-letter word, a clock counting down
// from the set time while letters are revealed for free at fixed moments, and gold that shrinks with
// each free reveal. The reward is stored when the game is decided; the panel only shows it. Leaving
// keeps the clock and the number of reveals for the next entry at the same level. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/gameplay/GameBroker.h"

class MiniGameBroker : public GameBroker {
 public:
  MiniGameBroker() = default;
  MiniGameBroker(const MiniGameBroker&) = default;

  static std::int32_t MiniGameLevel;
  static bool IsStarted;
  static std::shared_ptr<CrosswordPuzzle> LastPuzzle;
  static std::string MiniGameWord;
  static std::vector<engine::Ref<CrosswordBoxView>> ActedCrosswords;
  // The seconds left at which a letter is revealed, by word length.
  static const std::map<int, std::vector<int>>& revealConfig();
  // The gold of the last decided game, for its panel.
  static std::int32_t LastReward;

  // Scene data.
  engine::Ref<engine::Button> startButton;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::GameObject> timerContainer;

  std::int32_t timeLeft = 30;
  std::int32_t actedCount = 0;
  std::int32_t levelId = 0;
  bool exited = false;
  std::int32_t duration = 0;

  void Initialize() override;
  void SolveWord(const std::string& word) override;
  CrosswordBoxView* SolvePosition(engine::Vector2Int position, bool save, bool shouldDraw) override;
  void SolvePositions(const std::vector<engine::Vector2Int>& positions) override;
  bool CheckCompleted() override;
  void CompleteTheGame(bool isForced, bool showCompleteScreen) override;
  void ExitTheGame() override;

  // Called by the gameplay screen once the board is laid out.
  void StartGame();
  // The start button.
  void StartTheGame();
  void SaveProgress() {}
  void Flush();

  // The gold of a game with the given number of free reveals.
  static std::int32_t Reward(std::int32_t revealed);

  // The clock after a completed game, whatever the setting says.
  static constexpr std::int32_t kResetSeconds = 30;
  static constexpr float kCompleteWaitSeconds = 1.f;

 protected:
  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameBroker::VisitRefs(v);
    v(startButton, timerText, timerContainer);
  }

 private:
  engine::Routine GameRoutine();
  engine::Routine LevelCompleteRoutine();
  void RevealOne();
  void EnsureStarted();
  void ShowTime(std::int32_t seconds);
  void ShowStartButton(bool shown);
  engine::Color FoundBoxColor() const;
  engine::RoutineHandle gameRoutine;
  bool started = false;
  bool revealing = false;
};
