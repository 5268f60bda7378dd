/*
 * Checks the rules of scene singletons: who becomes the instance, when a warning is logged, and
 * what happens once the instance is destroyed. The typed tests run the same cases on both base
 * classes, BrindleSingleton and SingletonComponent, so the two must behave alike down to the text
 * of their warnings. A final test covers replacing the record, on BrindleSingleton alone.
 */
#include "game/core/BrindleSingleton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/SingletonComponent.h"

namespace singleton_test {
class Service : public BrindleSingleton<Service> {
 public:
  // The type name expected in the warnings; it must match the namespace and class name as logged.
  static constexpr const char* kFullName = "singleton_test::Service";
};
class Screen : public SingletonComponent<Screen> {
 public:
  static constexpr const char* kFullName = "singleton_test::Screen";
};
}  // namespace singleton_test

namespace {

using engine::GameObject;
using engine::LogLevel;

// Reads T's instance from its creation hook (before any later component of the object awoke).
template <class T>
class EarlyReader : public BrindleBehaviour {
 public:
  T* seen = nullptr;

 protected:
  void Awake() override { seen = T::Instance(); }
};

// Typed fixture with the exact warnings expected for T. The test bodies reach its members through
// `this->`, since the base class depends on the type parameter.
template <class T>
class SingletonRegistrationTest : public ::testing::Test {
 protected:
  // Counts the warnings whose whole text equals `text`; a line that merely contains it does not
  // count.
  int WarningsContaining(const std::string& text) {
    int n = 0;
    for (const auto& line : app.log().Lines()) n += line.level == LogLevel::Warning && line.text == text;
    return n;
  }
  const std::string alreadySet = std::string("[SingletonComponent] Instance already set for type ") + T::kFullName;
  const std::string nullInstance =
      std::string("[SingletonComponent] Returning null instance for component of type ") + T::kFullName + ".";
  engine::testing::HeadlessApp app;
};

using SingletonBases = ::testing::Types<singleton_test::Service, singleton_test::Screen>;
TYPED_TEST_SUITE(SingletonRegistrationTest, SingletonBases);

TYPED_TEST(SingletonRegistrationTest, FirstComponentWinsAndLaterOnesWarnOnce) {
  auto* first = GameObject::Create("First")->AddComponent<TypeParam>();
  auto* second = GameObject::Create("Second")->AddComponent<TypeParam>();
  EXPECT_EQ(TypeParam::Instance(), first);
  EXPECT_EQ(TypeParam::Instance(), first);
  EXPECT_TRUE(TypeParam::Exists());
  // The one warning comes from creating the second component; reading Instance adds none.
  EXPECT_EQ(this->WarningsContaining(this->alreadySet), 1);
  // The own component is accepted again silently; the duplicate is refused again.
  EXPECT_TRUE(first->SetInstance());
  EXPECT_FALSE(second->SetInstance());
  EXPECT_EQ(this->WarningsContaining(this->alreadySet), 2);
  this->app.Step();
  EXPECT_EQ(TypeParam::Instance(), first);
}

TYPED_TEST(SingletonRegistrationTest, ReadBeforeCreationSearchesTheSceneOnce) {
  auto* object = GameObject::Create("Holder");
  // While the object is inactive the creation hooks wait, so both components can be added before
  // either hook runs.
  object->SetActive(false);
  auto* reader = object->template AddComponent<EarlyReader<TypeParam>>();
  auto* instance = object->template AddComponent<TypeParam>();
  object->SetActive(true);  // the reader's creation hook runs first and finds the instance
  EXPECT_EQ(reader->seen, instance);
  EXPECT_EQ(TypeParam::Instance(), instance);
  // The instance's own hook runs after the search has recorded it. Claiming a record it already
  // holds is silent.
  EXPECT_EQ(this->WarningsContaining(this->alreadySet), 0);
  EXPECT_EQ(this->WarningsContaining(this->nullInstance), 0);
}

TYPED_TEST(SingletonRegistrationTest, NoInstanceWarnsOnEveryRead) {
  EXPECT_FALSE(TypeParam::Exists());
  EXPECT_EQ(TypeParam::Instance(), nullptr);
  EXPECT_EQ(TypeParam::Instance(), nullptr);
  // Two reads give two warnings: a failed search is not remembered. Exists adds none.
  EXPECT_EQ(this->WarningsContaining(this->nullInstance), 2);
}

TYPED_TEST(SingletonRegistrationTest, ADestroyedInstanceReadsAsNoneAndIsSearchedAgain) {
  auto* first = GameObject::Create("First")->AddComponent<TypeParam>();
  auto* second = GameObject::Create("Second")->AddComponent<TypeParam>();
  ASSERT_EQ(TypeParam::Instance(), first);
  engine::Destroy(&first->gameObject());
  this->app.Step();
  EXPECT_FALSE(TypeParam::Exists());
  // The second component was refused at creation, but the new search finds it now that the record
  // is empty.
  EXPECT_EQ(TypeParam::Instance(), second);
  engine::Destroy(&second->gameObject());
  this->app.Step();
  EXPECT_EQ(TypeParam::Instance(), nullptr);
  // Only the last read found nothing; the read that fell back to the second component did not
  // warn.
  EXPECT_EQ(this->WarningsContaining(this->nullInstance), 1);
}

TEST(BrindleSingletonTest, SetInstanceWithAnObjectReplacesTheRecord) {
  engine::testing::HeadlessApp app;
  auto* first = GameObject::Create("First")->AddComponent<singleton_test::Service>();
  auto* second = GameObject::Create("Second")->AddComponent<singleton_test::Service>();
  // Called on the first component but records the argument, without the refusal that the overload
  // with no argument gives.
  first->SetInstance(second);
  EXPECT_EQ(singleton_test::Service::Instance(), second);
  // Looks on its own object, whatever the record says.
  EXPECT_EQ(first->GetComponentInstance(), first);
}

}  // namespace
