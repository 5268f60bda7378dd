/*
 * Exercises the daily quest on a headless app whose clock starts at 09:00 UTC on 14 March 2026.
 * The first two tests use only the static calls, with no bar in the scene, and read the raw stored
 * keys as well as the class's answers, so the key format is pinned along with the rules. The third
 * test builds a bar from bare scene objects and checks what is drawn at 4 and at 10 levels, before
 * and after the reward is taken. Time moves only when a test moves it.
 */
#include "game/economy/QuestService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ProcessState.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Image.h"
#include "game/core/AudioService.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

class QuestServiceTest : public ::testing::Test {
 protected:
  // The app member is already built when this body runs, so the date is fixed before any level is
  // counted; the expected keys carry 14_03_2026 until a test moves the clock.
  QuestServiceTest() { app.clock().SetUtcNow(engine::DateTime(2026, 3, 14, 9, 0, 0)); }
  void Play(int levels) {
    for (int i = 0; i < levels; ++i) QuestService::PlayedLevel();
  }
  engine::testing::HeadlessApp app;
};

TEST_F(QuestServiceTest, CountsTheDaysLevelsUpToTheTargetUnderTheDatedKey) {
  Play(3);
  EXPECT_EQ(LS::Get<std::int32_t>("played_quest_level__14_03_2026", 0), 3);
  EXPECT_FALSE(QuestService::Finished());
  EXPECT_FALSE(QuestService::GiveRewards());  // nine or fewer: nothing due
  Play(6);
  EXPECT_FALSE(QuestService::GiveRewards());
  // The counter goes 3, 9, 10 and stays at 10: the last call stores min(10 + 1, 10).
  Play(2);  // the tenth and the eleventh
  EXPECT_EQ(QuestService::PlayedToday(), 10);
  EXPECT_TRUE(QuestService::Finished());
  EXPECT_TRUE(QuestService::GiveRewards());
  EXPECT_EQ(LS::Get<std::int32_t>("rgiven_quest_level__14_03_2026", 0), 1);
  EXPECT_FALSE(QuestService::GiveRewards());  // once a day
}

TEST_F(QuestServiceTest, TheCountSurvivesARestartAndANewDayStartsFromZero) {
  Play(9);
  // A restart: the process state goes, the stored counters stay.
  engine::ResetProcessState();
  Play(1);
  EXPECT_EQ(QuestService::PlayedToday(), 10);

  // Tenth level at 23:59, quest opened after midnight: the new day owes nothing.
  app.clock().SetUtcNow(engine::DateTime(2026, 3, 14, 23, 59, 30));
  EXPECT_TRUE(QuestService::Finished());
  // 23:59:30 plus 60 s is 00:00:30 on 15 March, so the same calls now look under the keys of the
  // 15th.
  app.clock().Advance(60);
  EXPECT_EQ(QuestService::PlayedToday(), 0);
  EXPECT_FALSE(QuestService::Finished());
  EXPECT_FALSE(QuestService::GiveRewards());
  Play(1);
  EXPECT_EQ(LS::Get<std::int32_t>("played_quest_level__15_03_2026", 0), 1);
  EXPECT_EQ(LS::Get<std::int32_t>("played_quest_level__14_03_2026", 0), 10);  // old days stay
}

TEST_F(QuestServiceTest, TheBarShowsTheDaysStateAndItsLabelVariantPerLanguage) {
  engine::GameObject* root = engine::GameObject::Create("Quest");
  auto* quest = root->AddComponent<QuestService>();
  auto* label = engine::GameObject::Create("Label", root)->AddComponent<engine::Text>();
  auto* fill = engine::GameObject::Create("Fill", root)->AddComponent<engine::Image>();
  engine::GameObject* check = engine::GameObject::Create("Check", root);
  engine::GameObject* glow = engine::GameObject::Create("Glow", root);
  engine::GameObject* js = engine::GameObject::Create("Js", root);
  engine::GameObject* cyrillic = engine::GameObject::Create("Cyrillic", root);
  // progress2 and glow2 are left unset, so drawing has to cope with empty refs.
  quest->progressText = label;
  quest->progress = fill;
  quest->checkMark = check;
  quest->glow = glow;
  quest->jsText = js;
  quest->text = cyrillic;
  Play(4);
  app.Step(2);
  app.AdvanceTime(1.1);
  // 4 of 10 levels is a fill of 0.4, read after the bar has had 1.1 s of app time.
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
  EXPECT_NE(label->text().find("4/10"), std::string::npos) << label->text();
  EXPECT_FALSE(check->activeSelf());
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_TRUE(js->activeSelf());
  EXPECT_FALSE(cyrillic->activeSelf());

  LS::Set(SKe::Language, Language::RU);  // the language listener redraws
  // No step lies between the language write and these checks, so the listener has to redraw within
  // the write itself.
  EXPECT_FALSE(js->activeSelf());
  EXPECT_TRUE(cyrillic->activeSelf());

  Play(6);
  // Counting is static and knows no bar, so the test asks for the redraw itself.
  quest->Draw();
  app.AdvanceTime(1.1);
  EXPECT_TRUE(check->activeSelf());
  EXPECT_TRUE(glow->activeSelf());  // a reward waits
  EXPECT_EQ(label->text().find("/10"), std::string::npos);
  ASSERT_TRUE(QuestService::GiveRewards());
  quest->Draw();
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_TRUE(check->activeSelf());
}

}  // namespace
