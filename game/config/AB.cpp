/*
 * Holds the tests in one function-local vector that Register fills and Get searches by name from
 * front to back.
 */
#include "game/config/AB.h"

#include <stdexcept>

#include "engine/core/ProcessState.h"

namespace {

AB::Registry& MutableTests() {
  static AB::Registry tests;
  // Being static, this initializer runs once, so repeated calls do not add further reset hooks.
  static const bool hooked = engine::OnProcessReset([] { tests.clear(); });
  (void)hooked;
  return tests;
}

}  // namespace

const AB::Registry& AB::Tests() { return MutableTests(); }

void AB::Register(std::shared_ptr<ABTest> test) {
  if (!test) return;
  auto& tests = MutableTests();
  const std::string& name = test->ClassName();
  for (auto& entry : tests) {
    if (entry.first == name) {
      // Drops the registry's share of the old test, so a reference from an earlier Get must not be
      // kept across this.
      entry.second = std::move(test);
      return;
    }
  }
  tests.emplace_back(name, std::move(test));
}

ABTest& AB::Get(std::string_view className) {
  for (const auto& [name, test] : MutableTests()) {
    if (name == className) return *test;
  }
  throw std::out_of_range("The given key '" + std::string(className) + "' was not present in the dictionary.");
}
