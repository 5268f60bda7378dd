#pragma once
// A broker for tests that only need a current level (its information bag and level information):
// every game operation does nothing.
#include <string>
#include <vector>

#include "game/gameplay/GameBroker.h"

class StubBroker : public GameBroker {
 public:
  void Initialize() override {}
  void SolveWord(const std::string&) override {}
  CrosswordBoxView* SolvePosition(engine::Vector2Int, bool, bool) override { return nullptr; }
  void SolvePositions(const std::vector<engine::Vector2Int>&) override {}
  bool CheckCompleted() override { return false; }
  void CompleteTheGame(bool, bool) override {}
  void ExitTheGame() override {}
};
