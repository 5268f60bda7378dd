#include "game/ui/MenuDisplayUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/MenuChromeFixture_test.h"

namespace {

class MenuDisplayUtilityTest : public MenuChromeFixture, public ::testing::Test {};

// What the player sees of the chrome once a mode's animations have run.
struct ChromeState {
  bool play, path, luckyWheel, progress, multiplayer, challenge, back, settings, sun, logo, body, levelName;
};

ChromeState Seen(MenuDisplayUtility& c) {
  auto on = [](const auto& ref) { return ref && ref->gameObject().activeSelf(); };
  auto shown = [](const auto& ref) { return ref && ref->gameObject().activeSelf() && ref->alpha() > 0.99f; };
  auto atVisible = [&](const engine::Ref<engine::Button>& button) {
    return button->transform().localPosition().x == c.leftXPosition->localPosition().x;
  };
  return {shown(c.playButton),
          shown(c.gameProgress),
          on(c.luckyWheelIcon),
          on(c.progressButton),
          shown(c.multiplayerButton),
          shown(c.challengeButton),
          atVisible(c.backButton),
          atVisible(c.settingsButton),
          static_cast<bool>(c.brilliance->Current),
          c.logo->alpha() > 0.99f && c.logo->transform().localScale().x > 0.99f,
          c.body->gameObject().activeSelf(),
          c.levelNameText->transform().lossyScale().x > 0.99f};
}

TEST_F(MenuDisplayUtilityTest, EachScreenAndPopupShowsItsChrome) {
  struct Case {
    const char* name;
    void (*apply)();
    MenuDisplayUtility::DisplayMode mode;
    ChromeState expected;
  };
  using M = MenuDisplayUtility;
  using D = MenuDisplayUtility::DisplayMode;
  //                                                   play   path   wheel  prog   multi  chall  back   sett   sun    logo   body   level
  const std::vector<Case> cases = {
      {"main menu", [] { M::MainMenu(); }, D::MainMenu, {true, true, true, true, true, true, false, true, true, true, true, false}},
      {"quest", [] { M::Quest(); }, D::Quest, {true, true, false, true, true, true, true, false, false, false, true, false}},
      {"gameplay", [] { M::GamePlay(); }, D::GamePlay, {false, false, false, false, false, false, true, false, false, false, true, true}},
      {"level finished", [] { M::LevelFinished(true); }, D::LevelFinished, {false, false, false, false, false, false, false, false, false, false, true, false}},
      {"after a level", [] { M::EndGame(true); }, D::EndGame, {true, true, false, false, true, true, true, false, true, true, true, false}},
      {"after a report", [] { M::EndGame(false); }, D::EndGame, {true, true, false, false, true, true, false, false, true, true, true, false}},
      {"progress popup", [] { M::ProgressPopup(); }, D::ProgressPopup, {false, false, false, false, false, false, true, false, true, false, true, false}},
      {"shop", [] { M::Shop(); }, D::Shop, {false, false, false, false, false, false, true, false, true, false, true, false}},
      {"challenges", [] { M::ChallengePopup(); }, D::ChallengePopup, {false, false, false, false, false, false, true, false, true, false, true, false}},
      {"intermission", [] { M::ChallengeInterPopup(); }, D::ChallengeInterPopup, {false, false, false, false, false, false, false, false, false, true, true, false}},
      {"brilliance", [] { M::BrilliancePopup(); }, D::BrilliancePopup, {false, false, false, false, false, false, true, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // From the main menu each time, as the player reaches every one of them.
    M::MainMenu();
    app.AdvanceTime(3);
    c.apply();
    app.AdvanceTime(3);
    EXPECT_EQ(M::CurrentMode(), c.mode);
    const ChromeState seen = Seen(Chrome());
    const ChromeState& want = c.expected;
    EXPECT_EQ(seen.play, want.play);
    EXPECT_EQ(seen.path, want.path);
    EXPECT_EQ(seen.luckyWheel, want.luckyWheel);
    EXPECT_EQ(seen.progress, want.progress);
    EXPECT_EQ(seen.multiplayer, want.multiplayer);
    EXPECT_EQ(seen.challenge, want.challenge);
    EXPECT_EQ(seen.back, want.back);
    EXPECT_EQ(seen.settings, want.settings);
    EXPECT_EQ(seen.sun, want.sun);
    EXPECT_EQ(seen.logo, want.logo);
    EXPECT_EQ(seen.body, want.body);
    EXPECT_EQ(seen.levelName, want.levelName);
    // Only the main menu offers the admin targets.
    EXPECT_EQ(Chrome().adminbuttons.front()->activeSelf(), c.mode == D::MainMenu);
  }
  // Straight from the main menu, while its quest swap is still bringing the sun in and its logo is
  // still growing: a mode that hides the sun keeps it hidden (it would sit over the level's name),
  // one that leaves it lets it come; a mode that hides the logo keeps it hidden.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " at once");
    M::MainMenu();
    app.AdvanceTime(0.1);
    c.apply();
    app.AdvanceTime(3);
    const ChromeState seen = Seen(Chrome());
    EXPECT_EQ(seen.sun, c.expected.sun);
    EXPECT_EQ(seen.logo, c.expected.logo);
  }
}

// The first start opens the first level while the game is still loading: the challenge card the
// load then picks stays hidden until a menu shows it.
class MenuDuringTheLoadTest : public MenuChromeFixture, public ::testing::Test {
 protected:
  MenuDuringTheLoadTest() : MenuChromeFixture(1, false) {}
};

TEST_F(MenuDuringTheLoadTest, TheChallengeCardPickedAtTheLoadWaitsForAMenu) {
  MenuDisplayUtility::GamePlay();
  app.AdvanceTime(1);
  AS::HasGameLoaded = true;
  app.AdvanceTime(1);
  const MenuActionUtility& actions = *MenuActionUtility::FindInstance();
  for (const auto* face : {actions.challengeButton.Get(), actions.challengeMenuButton.Get()})
    EXPECT_FALSE(face->gameObject().activeInHierarchy()) << face->gameObject().name();
  MenuDisplayUtility::MainMenu();
  app.AdvanceTime(3);
  EXPECT_TRUE(actions.challengeButton->gameObject().activeInHierarchy());
}

TEST_F(MenuDisplayUtilityTest, BackStepsKeepTheNewestElevenAndRevertReappliesThePreviousMode) {
  using M = MenuDisplayUtility;
  // One step alone is never reverted.
  M::MainMenu();
  M::Revert(true);
  EXPECT_EQ(M::StepCount(), 1);
  EXPECT_EQ(M::CurrentMode(), M::DisplayMode::MainMenu);

  // Without invoking, only the newest step goes.
  M::Shop();
  M::Revert(false);
  EXPECT_EQ(M::StepCount(), 1);
  EXPECT_EQ(M::CurrentMode(), M::DisplayMode::Shop);

  // Twelve modes in a row: eleven steps after the eleventh, ten after the twelfth.
  M::Revert(true);  // one step: nothing
  std::vector<void (*)()> modes = {[] { M::GamePlay(); },      [] { M::Quest(); },
                                   [] { M::ProgressPopup(); }, [] { M::ChallengePopup(); },
                                   [] { M::MainMenu(); },      [] { M::BrilliancePopup(); },
                                   [] { M::GamePlay(); },      [] { M::LevelFinished(false); },
                                   [] { M::EndGame(true); },   [] { M::ChallengeInterPopup(); }};
  for (auto apply : modes) apply();
  EXPECT_EQ(M::StepCount(), 11);
  M::Shop();
  EXPECT_EQ(M::StepCount(), 10);
  // Back from the shop puts back the chrome of what was open before it: the intermission.
  M::Revert(true);
  EXPECT_EQ(M::CurrentMode(), M::DisplayMode::ChallengeInterPopup);
  EXPECT_EQ(M::StepCount(), 9);
  // A finished level's step is pushed as hiding the logo, whatever it was asked.
  M::LevelFinished(false);
  M::MainMenu();
  app.AdvanceTime(2);
  M::Revert(true);
  EXPECT_EQ(M::CurrentMode(), M::DisplayMode::LevelFinished);
  app.AdvanceTime(1);
  EXPECT_LT(Chrome().logo->alpha(), 0.01f);
}

TEST_F(MenuDisplayUtilityTest, GiftModeOffWithoutAScreenOrUnderTheCompletePopupLeavesTheSteps) {
  using M = MenuDisplayUtility;
  M::MainMenu();
  M::GiftModeOn();
  M::GiftModeOff();  // no navigator: nothing to re-apply
  EXPECT_EQ(M::StepCount(), 1);
  EXPECT_EQ(M::CurrentMode(), M::DisplayMode::MainMenu);
}

TEST(MenuDisplayUtilityCountdown, ShowsHoursMinutesSecondsWithDaysInTheHoursAndStopsAtZero) {
  struct Case {
    engine::TimeSpan left;
    const char* shown;
  };
  const std::vector<Case> cases = {
      {engine::TimeSpan(1, 2, 3, 4), "26:03:04"},
      {engine::TimeSpan(0, 0, 9), "00:00:09"},
      {engine::TimeSpan::Zero(), "00:00:00"},
      {engine::TimeSpan(0, 0, -1), "00:00:00"},
      {engine::TimeSpan(-2, 0, 0, 0), "00:00:00"},
      {engine::TimeSpan(4, 23, 59, 59), "119:59:59"},
  };
  for (const Case& c : cases) EXPECT_EQ(MenuDisplayUtility::FormatCountdown(c.left), c.shown);
}

}  // namespace
