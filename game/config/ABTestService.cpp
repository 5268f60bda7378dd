/*
 * Builds the fixed list of tests, starts and registers them, and afterwards works through the AB
 * registry rather than its own list. RestartABs therefore has nothing to draw until StartTests has
 * run.
 */
#include "game/config/ABTestService.h"

#include <fmt/format.h>

#include <exception>

#include "game/config/AB.h"
#include "game/config/BGAnims.h"
#include "game/config/Character.h"
#include "game/config/Expeditions.h"
#include "game/config/Fake.h"
#include "game/config/Location4.h"
#include "game/config/NewTutorials.h"
#include "game/config/WordQuiz.h"
#include "game/core/DescriptiveError.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

ABTestService::ABTestService()
    : tests{std::make_shared<Character>(), std::make_shared<BGAnims>(),  std::make_shared<Expeditions>(),
            std::make_shared<Location4>(), std::make_shared<WordQuiz>(), std::make_shared<NewTutorials>(),
            std::make_shared<Fake>()} {}

void ABTestService::StartTests() {
  // Eligible tests without a value draw from one shared generator in this order, so reordering the
  // list changes which random number each test gets.
  for (const auto& test : tests) {
    test->Start();
    AB::Register(test);
  }
}

void ABTestService::RestartABs() {
  for (const auto& [name, test] : AB::Tests()) {
    try {
      test->Initialize(true);
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), name + " could not be drawn again");
    }
  }
}

std::string ABTestService::Summary() const {
  std::string summary;
  for (const auto& [name, test] : AB::Tests()) {
    // Value is virtual: Character prints 2 here even when 0 is stored.
    summary += fmt::format("{0}: {1}\n", test->TestName(), test->Value());
  }
  summary += "Levelset: " + LS::Get(SKe::LevelsetName) + "\n";
  return summary;
}
