#pragma once
// The state of the running level that the whole game asks for: the game mode, the broker of the
// level, whether it is finished and whether the wheel takes input. The state is process-wide; the
// scene's one component only runs the delayed unlock. Main thread only; cleared by the process reset.
#include <memory>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "engine/scene/Ref.h"
#include "game/core/BrindleSingleton.h"
#include "game/gameplay/GameMode.h"

class CrosswordPuzzle;
class GameBroker;
class GameplayColorMap;

class Bootstrap : public BrindleSingleton<Bootstrap> {
 public:
  Bootstrap() = default;
  Bootstrap(const Bootstrap&) = default;

  static ::GameMode GameMode;
  // The broker of the running level; none before the first level of a broker mode.
  static engine::Ref<GameBroker> CurrentBroker;
  static bool IsLevelFinished;
  // Set while the player leaves the running level (its board sweeping out) until the next level's
  // set-up; like a finished level, it keeps the input lock against every delayed unlock.
  static bool IsLevelExiting;
  static bool IsGameplayLocked;
  // In a challenge game, the cells the player solved.
  static std::vector<engine::Vector2Int> MyPositions;

  static bool IsSinglePlayer() { return GameMode == ::GameMode::SinglePlayer; }
  static bool IsChallenge() { return GameMode == ::GameMode::Challenge; }
  static bool IsMiniGame() { return GameMode == ::GameMode::MiniGame; }
  static bool IsGrammarQuiz() { return GameMode == ::GameMode::GrammarQuiz; }
  static bool IsReport() { return GameMode == ::GameMode::Report; }

  // The current broker's puzzle; none without a broker or level information.
  static std::shared_ptr<CrosswordPuzzle> Puzzle();
  // The colours of the running level's location. Throws std::logic_error without a broker, level
  // information or location.
  static GameplayColorMap& ColorMap();
  // The level is not finished, no popup is open and the gameplay screen is current.
  static bool IsGameplay();

  // Locks at once.
  static void LockGameplay();
  // Clears the lock 0.2 s of game time later, whatever happens meanwhile; each call runs its own
  // timer. Without a Bootstrap in the scene the lock is cleared at once (logged).
  static void UnlockGameplay();

  static constexpr float kUnlockDelaySeconds = 0.2f;
};
