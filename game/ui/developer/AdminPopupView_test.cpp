// The admin popup of developer builds: its number rules, its countdown, and its tools in the game's
// scene behind the menu's hidden tap sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "game/core/AS.h"
#include "game/core/UINavigation.h"
#include "game/modes/ChallengesData.h"
#include "game/scene/GameSceneFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/developer/AdminPopupView.h"

namespace {

TEST(AdminPopupRules, FieldsTakeOnlyPositiveIntegers) {
  // The last cases cover the less obvious refusals: a number followed by a letter, empty text, and
  // a number too large for 32 bits.
  const struct {
    const char* text;
    std::optional<std::int32_t> value;
  } cases[] = {{"25", 25}, {"1", 1}, {"0", std::nullopt}, {"-5", std::nullopt}, {"abc", std::nullopt},
               {"25x", std::nullopt}, {"", std::nullopt}, {"99999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(AdminPopupView::PositiveInteger(c.text), c.value) << c.text;
}

TEST(AdminPopupRules, TheCountdownShowsTheHoursPartOfWhatIsLeft) {
  using engine::TimeSpan;
  // 26 hours show as "02:00:00" because the full day is dropped. The negative hour checks that an
  // expired period reads as zero.
  const struct {
    TimeSpan left;
    const char* shown;
  } cases[] = {{TimeSpan::FromHours(26), "02:00:00"},
               {TimeSpan::FromHours(1.5), "01:30:00"},
               {TimeSpan(59 * TimeSpan::TicksPerSecond), "00:00:59"},
               {TimeSpan(0), "00:00:00"},
               {TimeSpan(-TimeSpan::TicksPerHour), "00:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(AdminPopupView::Countdown(c.left), c.shown) << c.left.Ticks();
}

using AdminPopup = GameSceneFixture;

TEST_F(AdminPopup, OpensAfterTheCodeAndItsToolsAct) {
  const std::string code = LORVANE_ADMIN_CODE;
  // Enters all but the last character, "Alpha" for an A and "Beta" for anything else. The code
  // must not be empty, as back() is called on it below.
  for (std::size_t i = 0; i + 1 < code.size(); ++i) MenuActionUtility::Admin(code[i] == 'A' ? "Alpha" : "Beta");
  // One step short of the full code, the popup must not exist yet.
  EXPECT_EQ(AdminPopupView::Instance(), nullptr);
  MenuActionUtility::Admin(code.back() == 'A' ? "Alpha" : "Beta");
  app.AdvanceTime(1);
  AdminPopupView* popup = AdminPopupView::Instance();
  // Fatal on failure, since everything below dereferences the popup.
  ASSERT_TRUE(popup && popup->gameObject().activeSelf());
  EXPECT_EQ(popup->version->text(), "1.0.50   EN");
  // No ad-free time is left in this scene, so the countdown shows zeros.
  EXPECT_EQ(popup->noadsTimerText->text(), "00:00:00");

  // Only a positive integer sets the level.
  const int level = LSh::CurrentLevel();
  for (const char* text : {"0", "-5", "abc"}) {
    // SetText notifies the listeners, unlike the silent filling in OnEnable, so this runs the same
    // handler as a tester's input.
    popup->levelInputField->SetText(text);
    EXPECT_EQ(LSh::CurrentLevel(), level) << text;
  }
  popup->levelInputField->SetText("25");
  EXPECT_EQ(LSh::CurrentLevel(), 25);

  // With three expeditions left, the expedition tool finishes those three.
  std::vector<std::int32_t> done;
  const auto& table = ChallengesData::ChallengeLocations();
  // Writing i + 3 < size instead of subtracting from the unsigned size avoids a wrap-around with a
  // table of fewer than three entries.
  for (std::size_t i = 0; i + 3 < table.size(); ++i) done.push_back(table[i]->LocationId);
  LS::Set(SKe::CompletedExpeditions, done);
  popup->OnCompleteChallenge();
  // Equal sizes mean that the three missing expeditions were added and the tool stopped there
  // instead of using all five passes.
  EXPECT_EQ(LS::Get(SKe::CompletedExpeditions)->size(), table.size());

  popup->OnToggleAdminPrivileges();
  // Expects the flag to be on after one toggle, so it relies on the scene starting with it off.
  EXPECT_TRUE(LSh::IsAdmin());
}

}  // namespace
