#pragma once
// Owns the game's seven A/B tests and starts them once per run after loading (StartTests), so the
// features can read them through AB. An administrator may re-draw them all (RestartABs) and read
// their values (Summary).
//
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/config/ABTest.h"
#include "game/core/BrindleSingleton.h"

class ABTestService : public BrindleSingleton<ABTestService> {
 public:
  ABTestService();

  // Starts every test in list order and registers it in AB. One test's failure is logged and never
  // keeps the later ones from starting.
  void StartTests();
  // Draws every registered test again, ignoring eligibility and stored values; nothing is reported.
  void RestartABs();
  // "<test>: <value>\n" per registered test, then "Levelset: <stored level-set name>\n".
  std::string Summary() const;

  // Character, BGAnims, Expeditions, Location4, WordQuiz, NewTutorials, Fake.
  const std::vector<std::shared_ptr<ABTest>>& Tests() const { return tests; }

 private:
  std::vector<std::shared_ptr<ABTest>> tests;
};
