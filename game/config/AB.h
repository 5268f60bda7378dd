#pragma once
// The registry of the started A/B tests, which the features read: `AB::IsOn<BGAnims>()`,
// `AB::Value<Character>()`. Filled by ABTestService::StartTests, in registration order; reading a
// test that is not registered throws std::out_of_range (the game's readers all run after loading).
//
// Main thread only; cleared by the process reset.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/config/ABTest.h"

class AB {
 public:
  AB() = delete;

  using Registry = std::vector<std::pair<std::string, std::shared_ptr<ABTest>>>;

  // The registered tests by class name, in registration order.
  static const Registry& Tests();
  // Registers the test under its class name, replacing an earlier entry of that name in its place.
  static void Register(std::shared_ptr<ABTest> test);
  // The test registered under the class name; throws std::out_of_range when there is none.
  static ABTest& Get(std::string_view className);

  template <class T>
  static bool IsOn() {
    return Get(T::Name).IsOn();
  }
  template <class T>
  static int Value() {
    return Get(T::Name).Value();
  }
  // A new, unregistered and unstarted instance.
  template <class T>
  static std::shared_ptr<T> Test() {
    return std::make_shared<T>();
  }
};
