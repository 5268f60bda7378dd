// Reminder planning: a month of two-day blocks at the player's local hours, the next start adding
// what is missing, switching off cancelling every scheduled reminder and switching on planning
// afresh, and a start through a tapped notification.
#include "game/notification/LocalNotificationManager.h"

#include <gtest/gtest.h>

#include "engine/core/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "game/core/AS.h"
#include "game/localisation/StringsFixture_test.h"
#include "game/localisation/TextLocalisation.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

class NotificationsTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    // 10 March, 12:00 at the player's, an hour ahead of UTC.
    app.clock().SetUtcOffsetMinutes(60);
    app.clock().SetUtcNow(DateTime(2026, 3, 10, 11, 0, 0, DateTimeKind::Utc));
    AS::HasGameLoaded = true;
    AS::Language = ::Language::EN;
    strings.Write(::Language::EN, {{TextNames::ingame56, "Good morning, Tessaly is waiting"},
                                   {TextNames::PushSubtitleText, "Your words are waiting!"},
                                   {TextNames::appName3, "Lorvane"}});
    TextLocalisation::SetLanguage(::Language::EN);
  }

  // One run of the app: the manager starts and plans for as long as it takes.
  void Run() {
    if (manager) engine::Destroy(&manager->gameObject());
    app.Step();
    manager = engine::GameObject::Create("LocalNotificationManager")->AddComponent<LocalNotificationManager>();
    app.AdvanceTime(LocalNotificationManager::kPlanDelaySeconds + 40);
  }

  std::vector<DateTime> ScheduledUtc() {
    std::vector<DateTime> times;
    for (const auto& s : services->NotificationsSandbox().ScheduledNotifications()) times.push_back(s.notification.fireTime);
    std::sort(times.begin(), times.end());
    return times;
  }

  int Events(const std::string& name) {
    int count = 0;
    for (const auto& e : services->EmbeddedAttribution().Log().Recent()) count += e.name == name;
    return count;
  }

  static DateTime Utc(int month, int day, int hour) { return DateTime(2026, month, day, hour, 0, 0, DateTimeKind::Utc); }

  StringsFixture strings;
  LocalNotificationManager* manager = nullptr;
};

TEST_F(NotificationsTest, AFirstStartPlansAMonthOfBlocksAtLocalHours) {
  Run();
  const auto times = ScheduledUtc();
  // 17 blocks of three, less 10:00 of today, which has passed.
  ASSERT_EQ(times.size(), 50u);
  const std::vector<DateTime> first = {Utc(3, 10, 19), Utc(3, 11, 15), Utc(3, 12, 9), Utc(3, 12, 19), Utc(3, 13, 15)};
  EXPECT_EQ(std::vector<DateTime>(times.begin(), times.begin() + 5), first);
  EXPECT_EQ(times.back(), Utc(4, 12, 15));
  EXPECT_EQ(LS::Get(SKe::LastNotificationSentFor), DateTime(2026, 4, 12));
  const auto& one = services->NotificationsSandbox().ScheduledNotifications().front();
  EXPECT_EQ(one.channel, "Tessaly");
  EXPECT_EQ(one.notification.largeIcon, "large_notification_icon");
  EXPECT_EQ(engine::Preferences().GetInt("last_notification_id", 0), 50);
  EXPECT_EQ(services->NotificationsSandbox().Channels().at(0).importance, 4);
  const auto& all = services->NotificationsSandbox().ScheduledNotifications();
  const auto morning = std::find_if(all.begin(), all.end(), [](const auto& s) { return s.notification.fireTime == Utc(3, 12, 9); });
  ASSERT_NE(morning, all.end());
  EXPECT_EQ(morning->notification.title, "Your words are waiting!");
  EXPECT_EQ(morning->notification.text, "Good morning, Lorvane is waiting");  // the app's own name
}

TEST_F(NotificationsTest, TheNextDaysStartAddsAtMostOneBlock) {
  Run();
  app.clock().SetUtcNow(Utc(3, 11, 11));
  Run();
  EXPECT_EQ(ScheduledUtc().size(), 49u);  // one came due; 11 April is still covered
  app.clock().SetUtcNow(Utc(3, 12, 11));
  Run();
  EXPECT_EQ(ScheduledUtc().size(), 50u - 3 + 3);  // three came due, one block more
  EXPECT_EQ(LS::Get(SKe::LastNotificationSentFor), DateTime(2026, 4, 14));
}

TEST_F(NotificationsTest, SwitchingOffCancelsEveryReminderAndSwitchingOnPlansAfreshFromToday) {
  Run();
  LS::Set(SKe::IsNotificationsEnabled, false);  // as the settings popup stores it
  EXPECT_TRUE(ScheduledUtc().empty());
  EXPECT_FALSE(manager->IsNotificationEnabled());

  // Later starts schedule nothing, though the blocks still advance.
  app.clock().SetUtcNow(Utc(3, 20, 11));
  Run();
  EXPECT_TRUE(ScheduledUtc().empty());
  EXPECT_EQ(LS::Get(SKe::LastNotificationSentFor), DateTime(2026, 4, 22));

  manager->IsNotificationEnabled(true);
  app.AdvanceTime(30);
  const auto times = ScheduledUtc();
  ASSERT_FALSE(times.empty());
  EXPECT_EQ(times.front(), Utc(3, 20, 19));  // from today on
  EXPECT_EQ(times.back(), Utc(4, 22, 15));
}

TEST_F(NotificationsTest, AStartThroughATappedReminderIsReportedOnceAndAnArrivingOneClearsTheShade) {
  Run();
  engine::Destroy(&manager->gameObject());
  manager = nullptr;
  app.Step();
  services->NotificationsSandbox().OpenThrough();
  EXPECT_EQ(ScheduledUtc().size(), 49u);  // the tapped one is gone
  Run();
  EXPECT_EQ(Events("notification_open"), 1);

  app.clock().SetUtcNow(Utc(3, 11, 15));
  app.Step(2);  // the 16:00 reminder arrives while the player is here
  EXPECT_TRUE(services->NotificationsSandbox().ShownNotifications().empty());
}

}  // namespace
