/*
 * Checks the broker's information bag, the waits on that bag and the spelling of the selection,
 * using a StubBroker on a headless app. The fixture gives each test its own app and broker, so no
 * test sees what another one stored. Time moves only when a test advances the app's clock, which
 * makes the time-out checks exact.
 */
#include "game/gameplay/GameBroker.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/gameplay/StubBroker_test.h"
#include "game/gameplay/ui/WheelLetterView.h"

namespace {

using TestBroker = StubBroker;

class GameBrokerTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app;
  // Declared after app because members are initialised in declaration order: the app has to exist
  // before an object is created.
  TestBroker* broker = engine::GameObject::Create("Broker")->AddComponent<TestBroker>();
};

TEST_F(GameBrokerTest, TheBagStoresReplacesAndDefaults) {
  EXPECT_FALSE(broker->GetInformation<bool>("levelReady"));  // no bag yet
  broker->SetInformation("levelReady", true);
  broker->SetInformation("count", 3);
  broker->SetInformation("count", 4);
  EXPECT_TRUE(broker->GetInformation<bool>("levelReady"));
  EXPECT_EQ(broker->GetInformation<int>("count"), 4);
  EXPECT_EQ(broker->GetInformation<int>("missing"), 0);
  // The stored value is an int and the bag does not convert, so asking for text throws instead of
  // giving a default.
  EXPECT_THROW(broker->GetInformation<std::string>("count"), std::bad_any_cast);
  broker->ResetInformation();
  EXPECT_FALSE(broker->HasInformation("levelReady"));
}

TEST_F(GameBrokerTest, WaitForInformationEndsOnANonNullValueOrAtItsTimeOut) {
  PolledWait untimed = broker->WaitForInformation("CurrentLevel", 0.f);
  PolledWait timed = broker->WaitForInformation("CurrentLevel", 3.f);
  app.AdvanceTime(2.9);
  EXPECT_TRUE(untimed.KeepWaiting());
  EXPECT_TRUE(timed.KeepWaiting());
  // 2.9 s plus 0.2 s is 3.1 s, just past the 3 s limit.
  app.AdvanceTime(0.2);
  EXPECT_FALSE(timed.KeepWaiting());  // timed out; the key is still missing

  broker->SetInformation("CurrentLevel", std::shared_ptr<int>());  // a null value keeps it waiting
  // A time-out of 0 means no limit, so even 100 s does not end this wait.
  app.AdvanceTime(100);
  EXPECT_TRUE(untimed.KeepWaiting());
  broker->SetInformation("CurrentLevel", std::make_shared<int>(7));
  EXPECT_FALSE(untimed.KeepWaiting());
}

TEST_F(GameBrokerTest, TheSelectionSpellsItsLettersInSelectionOrder) {
  std::vector<engine::Ref<WheelLetterView>> letters;
  // Listed as T, C, A with indexes 3, 1, 2: joining in list order would give "TCA", so "CAT"
  // proves the sort.
  const std::pair<char32_t, int> picked[] = {{U'T', 3}, {U'C', 1}, {U'A', 2}};
  for (auto [letter, index] : picked) {
    auto* view = engine::GameObject::Create("Letter")->AddComponent<WheelLetterView>();
    view->Letter = letter;
    view->SelectionIndex = index;
    letters.emplace_back(view);
  }
  EXPECT_EQ(GameBroker::WordOf(letters), "CAT");
  broker->UpdateSelectedLetters(&letters);
  EXPECT_EQ(broker->SelectedLetters.size(), 3u);
  broker->UpdateSelectedLetters(nullptr);
  EXPECT_TRUE(broker->SelectedLetters.empty());
}

}  // namespace
