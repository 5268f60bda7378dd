/*
 * Drives the real GameLoader in the game's scene, with its task table replaced by FakeTask entries
 * that succeed, fail or hang on demand. Each fake writes a Started record to the fixture's journal
 * when it is started, so a test can check the order, the bar and the time of every start
 * afterwards. Time is advanced by hand, which lets the tests stop just before and just after the
 * loader's delays. Stored milestones must be set before the first frame, because they decide
 * whether Load opens the language picker or goes on to the tasks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/TimeSource.h"
#include "game/core/UINavigation.h"
#include "game/economy/LuckyWheelPopupView.h"
#include "game/gameplay/GameplayView.h"
#include "game/localisation/LanguagePopupView.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/core/AS.h"
#include "game/setup/GameLoader.h"
#include "game/setup/GameTask.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/MainView.h"

namespace {

// What the loader showed when a task was started.
struct Started {
  std::string name;
  float bar;
  float alpha;
  double at;  // seconds of manual time
};

// How a fake ends. Throws leaves Run before a task exists, Faults returns a task that already
// holds an exception, and RoutineThrows succeeds in Run and fails in the frame routine, so each
// reaches a different error path of the loader.
enum class Behaviour { Completes, Throws, Faults, RoutineThrows, NeverEnds, DamagesLanguage };

class FakeTask : public GameTask {
 public:
  FakeTask(std::string name, std::int32_t timeout, Behaviour behaviour, std::vector<Started>& journal)
      : GameTask(timeout), name(std::move(name)), behaviour(behaviour), journal(journal) {}

  engine::Task<GameTaskResult> Run() override {
    auto* loader = GameLoader::Instance();
    // Recorded before the switch, so a fake that throws still appears in the journal. The bar
    // value is the one left by the step before, as UpdateProgress runs only after a task.
    journal.push_back({name, loader->progress->value(), loader->progressAlpha->alpha(),
                       engine::CurrentTimeSource()->MonotonicSeconds()});
    switch (behaviour) {
      case Behaviour::Throws: throw std::runtime_error("boom in " + name);
      case Behaviour::Faults:
        return engine::Task<GameTaskResult>::FromException(std::make_exception_ptr(std::runtime_error("fault")));
      // Nothing completes this source, so only the loader's time-out ends the wait. A row using it
      // needs a timeout above 0, since 0 means no limit.
      case Behaviour::NeverEnds: return pending.GetTask();
      case Behaviour::DamagesLanguage:
        AS::Language = static_cast<Language>(200);  // as a damaged stored language reads
        return engine::Task<GameTaskResult>::FromResult(GameTaskResult::Success);
      default: return engine::Task<GameTaskResult>::FromResult(GameTaskResult::Success);
    }
  }
  engine::Routine RunRoutine() override {
    // The co_return below makes this a coroutine, so the exception arises in its body and reaches
    // the loader through the awaited routine.
    if (behaviour == Behaviour::RoutineThrows) throw std::runtime_error("routine boom in " + name);
    co_return;
  }
  const char* Name() const override { return name.c_str(); }

 private:
  std::string name;
  Behaviour behaviour;
  std::vector<Started>& journal;
  engine::TaskCompletionSource<GameTaskResult> pending;
};

class GameLoaderTest : public StartupFixture {
 public:
  struct Row {
    const char* name;
    std::int32_t weight;
    Behaviour behaviour = Behaviour::Completes;
    std::int32_t timeout = 0;
  };

  // The game's scene with the given task table in place of the real one; the loader starts with
  // the next frame.
  GameLoader* Build(const std::vector<Row>& rows) {
    GameLoader* loader = GameSceneBuilder::Build();
    // Must happen before the first step: Start launches Load, which reads this table.
    loader->_tasksConfig.clear();
    for (const Row& row : rows)
      loader->_tasksConfig.push_back({std::make_shared<FakeTask>(row.name, row.timeout, row.behaviour, journal), row.weight});
    return loader;
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& s : journal) names.push_back(s.name);
    return names;
  }

  static std::string Current() {
    IGameView* screen = UINavigation::Instance()->CurrentScreen();
    return screen ? screen->ViewId() : "";
  }
  static std::string TopPopup() {
    IGamePopupView* popup = UINavigation::Instance()->CurrentPopup();
    return popup ? popup->ViewId() : "";
  }

  // Puts the stored state of a returning player in place, so Load passes the picker and the bar is
  // visible from the first call.
  static void LaterStart() {
    LS::Milestone(Milestone::FirstLanguageSelected);
    LS::Milestone(Milestone::TermsAndConditionsAccepted);
  }

  std::vector<Started> journal;
};

TEST_F(GameLoaderTest, LaterStartRunsTheTasksByWeightAndDrivesTheBar) {
  LaterStart();
  GameLoader* loader = Build({{"Backend", 15}, {"SignIn", 30}, {"Config", 40}, {"Consent", 50}, {"Install", 55},
                              {"State", 100}, {"Country", 100}, {"Levelset", 50}});
  ASSERT_TRUE(StepUntil([] { return AS::HasGameLoaded; }));
  // Backend appears twice: once in the pass of its own and once in the sorted run. Levelset, added
  // last with weight 50, moves up behind Consent.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Backend", "Backend", "SignIn", "Config", "Consent", "Levelset",
                                               "Install", "State", "Country"}));
  // Each reading is the weight of the step before: SignIn starts at 0.15 from Backend, Config at
  // 0.30 from SignIn, and Install at 0.50 from Levelset. Country, the ninth start, is checked
  // separately below.
  const std::vector<float> bars{0, 0.15f, 0.15f, 0.30f, 0.40f, 0.50f, 0.50f, 0.55f};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    EXPECT_FLOAT_EQ(journal[i].bar, bars[i]) << journal[i].name;
    EXPECT_EQ(journal[i].alpha, 1.0f) << journal[i].name;
  }
  EXPECT_EQ(journal.back().alpha, 0.0f);  // hidden at 100, before the last task of weight 100

  // HasGameLoaded is set before the 0.08 s and 0.8 s waits, so the main screen is due at 0.88 s.
  // This stops at 0.83 s, and the next step reaches 0.93 s.
  app.AdvanceTime(0.08 + 0.8 - 0.05);
  EXPECT_EQ(Current(), "");
  app.AdvanceTime(0.1);
  EXPECT_EQ(Current(), "MainView");
  EXPECT_EQ(TopPopup(), "");
  // Brings the total to 1.43 s, just past the 1.38 s at which the wheel is offered.
  app.AdvanceTime(0.5);
  // A fresh player has all six spins: the lucky wheel itself opens, out of the menu's button.
  EXPECT_EQ(TopPopup(), "LuckyWheelPopupView");
  EXPECT_EQ(LuckyWheelPopupView::Button.Get(), loader->luckyWheelButton.Get());
}

TEST_F(GameLoaderTest, FirstRunAsksForTheLanguageThenStartsTheFirstLevel) {
  Build({{"Backend", 15}, {"SignIn", 30}, {"State", 100}});
  app.Step(3);
  EXPECT_EQ(Names(), std::vector<std::string>{"Backend"});
  // Still short of the 0.35 s popup delay; the following 0.1 s crosses it.
  app.AdvanceTime(0.3);
  EXPECT_FALSE(UINavigation::Instance()->IsAnyPopupOpen());
  app.AdvanceTime(0.1);
  auto* popup = UINavigation::Instance()->GetPopup<LanguagePopupView>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(UINavigation::Instance()->CurrentPopup(), popup);
  // With no language picked yet there is nothing to confirm, and without a close button the player
  // cannot leave the popup unanswered.
  EXPECT_FALSE(popup->confirmButton->gameObject().activeSelf());
  EXPECT_FALSE(popup->closeButton->gameObject().activeSelf());
  app.AdvanceTime(2);
  EXPECT_EQ(Names(), std::vector<std::string>{"Backend"});  // nothing else runs before the choice

  popup->ToggleLanguage(Language::EN);
  EXPECT_TRUE(popup->confirmButton->gameObject().activeSelf());
  popup->OnConfirmClick();
  ASSERT_TRUE(StepUntil([] { return AS::HasGameLoaded; }));
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::FirstLanguageSelected));
  EXPECT_EQ(LSh::Language(), Language::EN);
  EXPECT_FALSE(UINavigation::Instance()->IsAnyPopupOpen());
  // Three Backend starts: one in the load that ended at the picker, then two in the restarted
  // load.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Backend", "Backend", "Backend", "SignIn", "State"}));
  for (const auto& s : journal) EXPECT_EQ(s.alpha, 0.0f) << "no bar before the terms are accepted";

  // Longer than the 1.38 s the main-screen path would need, so the two absent log lines show that
  // this path was not taken at all.
  app.AdvanceTime(2);
  EXPECT_EQ(Current(), "GameplayView");
  EXPECT_FALSE(app.log().Contains("To screen MainView"));
  EXPECT_FALSE(app.log().Contains("Lucky wheel offered"));
}

TEST_F(GameLoaderTest, AStoredLanguageOutsideTheTableOpensThePicker) {
  LaterStart();
  // The milestones alone would skip the picker; a stored number outside the language table has to
  // override them.
  engine::Preferences().SetInt(SKe::Language.Key(), 99);
  Build({{"Backend", 15}, {"State", 100}});
  app.AdvanceTime(0.5);
  auto* popup = UINavigation::Instance()->GetPopup<LanguagePopupView>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(UINavigation::Instance()->CurrentPopup(), popup);
  EXPECT_FALSE(popup->closeButton->gameObject().activeSelf());  // a choice is needed
  // The damaged value reads as EN until the player picks a language, while the picker still counts
  // it as not chosen.
  EXPECT_EQ(LSh::Language(), Language::EN);
  popup->ToggleLanguage(Language::DE);
  popup->OnConfirmClick();
  ASSERT_TRUE(StepUntil([] { return AS::HasGameLoaded; }));
  EXPECT_EQ(LSh::Language(), Language::DE);
  EXPECT_TRUE(LSh::IsLanguageChosen());
  EXPECT_TRUE(app.log().Contains(engine::LogLevel::Warning, "the stored language is damaged"));
}

TEST_F(GameLoaderTest, ASlowOrFailingTaskDoesNotHoldTheStartUp) {
  LaterStart();
  Build({{"Backend", 15}, {"Slow", 20, Behaviour::NeverEnds, 3}, {"Throws", 30, Behaviour::Throws},
         {"Faults", 40, Behaviour::Faults}, {"RoutineThrows", 50, Behaviour::RoutineThrows}, {"Last", 100}});
  ASSERT_TRUE(StepUntil([] { return AS::HasGameLoaded; }, 400));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Backend", "Backend", "Slow", "Throws", "Faults", "RoutineThrows", "Last"}));
  // Entries 2 and 3 are Slow and Throws, as Backend takes the first two places. The gap is
  // therefore the 3 s time-out, with some room for whole frames.
  const double waited = journal[3].at - journal[2].at;
  EXPECT_GT(waited, 2.95);
  EXPECT_LT(waited, 3.1);
  EXPECT_FLOAT_EQ(journal[3].bar, 0.20f);  // the slow task's weight, once its time-out passed
  for (const char* line : {"Start-up task Throws failed", "Start-up task Faults failed", "Start-up routine of RoutineThrows failed"})
    EXPECT_TRUE(app.log().Contains(line)) << line;
  // Running out of time is not a fault, so the loader writes no failure line for it.
  EXPECT_FALSE(app.log().Contains("Start-up task Slow failed"));
}

// The text language, the A/B tests and the shop come after the tasks: a throw in one of them is
// reported and the start-up still ends on the main screen.
TEST_F(GameLoaderTest, AFailingLastStepDoesNotHoldTheSplash) {
  LaterStart();
  Build({{"Backend", 15}, {"State", 100, Behaviour::DamagesLanguage}});
  ASSERT_TRUE(StepUntil([] { return AS::HasGameLoaded; }, 400));
  EXPECT_TRUE(app.log().Contains("GameLoader: setting the text language failed"));
  // Past the 0.88 s of the main screen but before the wheel at 1.38 s, so no popup is involved
  // yet.
  app.AdvanceTime(1.0);
  EXPECT_EQ(Current(), "MainView");
}

// The language popup closing while the loader is inactive (no routine can start on it) does not lose
// the restart: the load goes on once the loader is enabled again.
TEST_F(GameLoaderTest, ARestartWhileInactiveRunsWhenEnabled) {
  GameLoader* loader = Build({{"Backend", 15}, {"SignIn", 30}});
  app.AdvanceTime(0.5);
  auto* popup = UINavigation::Instance()->GetPopup<LanguagePopupView>();
  ASSERT_TRUE(popup);
  // The first load has already ended at the picker, so switching the loader off interrupts no
  // running routine; only the coming restart is affected.
  loader->gameObject().SetActive(false);
  popup->ToggleLanguage(Language::EN);
  popup->OnConfirmClick();
  app.AdvanceTime(2);
  EXPECT_FALSE(AS::HasGameLoaded);
  // Shows that Restart noticed the inactive object itself and did not attempt to start a routine
  // on it.
  EXPECT_FALSE(app.log().Contains("A routine cannot start"));
  loader->gameObject().SetActive(true);
  ASSERT_TRUE(StepUntil([] { return AS::HasGameLoaded; }));
  // Exactly two more Backend starts after the picker mean that enabling the loader launched one
  // load, not several.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Backend", "Backend", "Backend", "SignIn"}));
}

// The lucky wheel is offered 0.5 s after the main screen, only if it is still current with no popup.
void ExpectNoLuckyWheel(GameLoaderTest& test, bool popupOpen) {
  GameLoaderTest::LaterStart();
  LS::Milestone(Milestone::GameplayTutorialCompleted);  // level 1 opens with no tutorial
  test.Build({{"Backend", 15}});
  ASSERT_TRUE(test.StepUntil([] { return AS::HasGameLoaded; }));
  // Stops at 0.93 s, after the main screen at 0.88 s and before the offer at 1.38 s, which leaves
  // time to change what the player sees.
  test.app.AdvanceTime(0.08 + 0.8 + 0.05);
  ASSERT_EQ(GameLoaderTest::Current(), "MainView");
  if (popupOpen) UINavigation::Instance()->OpenPopup<LanguagePopupView>();
  else UINavigation::Instance()->ToScreen<GameplayView>();
  // Reaches 1.53 s, so the moment of the offer has passed.
  test.app.AdvanceTime(0.6);
  EXPECT_EQ(GameLoaderTest::TopPopup(), popupOpen ? "LanguagePopupView" : "");
  EXPECT_FALSE(test.app.log().Contains("To screen LuckyWheelPopupView"));
  // Still null because OfferLuckyWheel returns before it assigns the button.
  EXPECT_EQ(LuckyWheelPopupView::Button.Get(), nullptr);
}

TEST_F(GameLoaderTest, NoLuckyWheelOverAnOpenPopup) { ExpectNoLuckyWheel(*this, true); }
TEST_F(GameLoaderTest, NoLuckyWheelOnAnotherScreen) { ExpectNoLuckyWheel(*this, false); }

}  // namespace
