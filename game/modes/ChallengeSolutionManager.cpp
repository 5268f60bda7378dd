/*
 * Keeps the score of a challenge game and plays the opponent in one routine. Cells of either side
 * go through Solve, which credits the first claim on a position, refreshes the header and has the
 * broker check for the end. The routine waits out the start lock, then repeatedly draws a wait,
 * counts it down on the header and calls FindWord, until the broker reports completion or the
 * level is finished.
 */
#include "game/modes/ChallengeSolutionManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/scene/Waits.h"
#include "game/config/Config.h"
#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/localisation/TextLocalisation.h"
#include "game/modes/GameLockView.h"
#include "game/modes/MultiplayerBoxView.h"
#include "game/storage/LSh.h"

float ChallengeSolutionManager::Interval = ChallengeSolutionManager::kDefaultInterval;

namespace {
const bool kResetHooked = engine::OnProcessReset([] { ChallengeSolutionManager::Interval = ChallengeSolutionManager::kDefaultInterval; });

bool LockShown() {
  GameLockView* lock = GameLockView::FindInstance();
  return lock && lock->IsShown();
}
}  // namespace

void ChallengeSolutionManager::OnEnable() {
  GameplayObject::OnEnable();
  // This list lives in Bootstrap, not in this object, so the last game's cells would otherwise
  // remain in it.
  Bootstrap::MyPositions.clear();
  challenge = LSh::ActiveChallenge;
  MyScore = 0;
  OtherScore = 0;
  if (MultiplayerBoxView* header = multiplayerBoxView.Get()) {
    header->gameObject().SetActive(true);
    std::string opponent;
    if (challenge) opponent = challenge->IsExpedition ? challenge->ExpeditionName : challenge->Name();
    header->UpdatePlayers(TextLocalisation::Text(TextNames::ingame70), opponent);
    header->UpdateScores(0, 0);
  }
  solvedPositions.clear();
  currentWait = 0.f;
  StartRoutine(OpponentRoutine());
}

void ChallengeSolutionManager::OnDisable() {
  StopAllRoutines();
  GameplayObject::OnDisable();
}

void ChallengeSolutionManager::Progress(float percentage) {
  if (MultiplayerBoxView* header = multiplayerBoxView.Get()) header->OpponentProgress(percentage);
}

void ChallengeSolutionManager::Solve(engine::Vector2Int position, bool playerSolved) {
  // FindWord passes every cell of its word, filled or not. A five-letter word with two cells
  // already taken therefore earns the opponent 3 points.
  if (std::find(solvedPositions.begin(), solvedPositions.end(), position) != solvedPositions.end()) return;
  solvedPositions.push_back(position);
  if (playerSolved) {
    Bootstrap::MyPositions.push_back(position);
    ++MyScore;
  } else {
    if (SolutionManager* judge = solutionManager.Get(); judge && puzzle)
      judge->SolvePosition(*puzzle, position, Config::OpponentMultiplayerColor, engine::Vector2{}, true, false);
    ++OtherScore;
  }
  if (MultiplayerBoxView* header = multiplayerBoxView.Get()) header->UpdateScores(MyScore, OtherScore);
  if (GameBroker* broker = gameBroker.Get()) broker->CheckCompleted();
}

void ChallengeSolutionManager::FindWord() {
  try {
    GameBroker* broker = gameBroker.Get();
    if (!broker || !puzzle) return;
    if (broker->CheckCompleted()) return;
    const std::optional<std::string> word = puzzle->NextUnsolvedWordRandom();
    if (!word) return;
    for (const auto& cell : puzzle->GetPositionsForWord(*word).value_or(CellList{})) Solve(cell, false);
    broker->CheckCompleted();
  } catch (...) {
    // Logged and not passed on, so a failed move does not end the opponent's routine; it goes on
    // to its next wait.
    DescriptiveError::Log(std::current_exception(), "ChallengeSolutionManager.FindWord");
  }
}

engine::Routine ChallengeSolutionManager::OpponentRoutine() {
  Progress(100.f);
  while (LockShown()) {
    Progress(100.f);
    co_await engine::NextFrame();
  }
  int ticks = 0;
  while (true) {
    GameBroker* broker = gameBroker.Get();
    if (!broker || broker->CheckCompleted()) co_return;
    Bootstrap::UnlockGameplay();
    // With Interval 15 and a draw of 0.25 the wait is 0.5 + 15 - 1 = 14.5 s.
    const float wait = 2.f * static_cast<float>(Common::Random().NextDouble()) + Interval - 1.f;
    currentWait = wait;
    // Measured by the clock rather than by counting ticks, since a tick ends on a frame and can
    // last longer than 0.05 s.
    const float start = engine::Time::time();
    while (engine::Time::time() - start < wait) {
      co_await engine::WaitForSeconds(kTickSeconds);
      ++ticks;
      // About every half second. The count runs on from word to word.
      if (ticks % 10 == 0) {
        if (GameBroker* b = gameBroker.Get()) b->CheckCompleted();
      }
      if (Bootstrap::IsLevelFinished) {
        Progress(0.f);
        co_return;
      }
      // Falls from 100 towards 0: 5.8 s into a wait of 14.5 s it shows 60.
      Progress(100.f - (engine::Time::time() - start) * 100.f / wait);
    }
    co_await engine::NextFrame();
    FindWord();
  }
}
