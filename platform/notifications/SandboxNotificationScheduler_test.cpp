// The notification scheduler: the schedule file outlasts the app, due notifications reach the shade
// (while running: reported once), a tap before the start becomes the run's intent.
#include "platform/notifications/SandboxNotificationScheduler.h"

#include <gtest/gtest.h>

#include "engine/core/TimeSource.h"
#include "platform/core/FileUtil.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Runs each test on a manual clock starting at midnight UTC on 1 January 2025 and with its own
// temporary folder, so fire times are plain hour offsets and restarts are played by building a
// second scheduler on the same file.
class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetTimeSource(clock); }
  // Takes the manual clock out of the engine's global time source, so it does not leak into later
  // tests.
  void TearDown() override { engine::SetTimeSource(nullptr); }

  // Plays one app start: the constructor loads the file, then the channel is registered again as a
  // game would do.
  std::shared_ptr<SandboxNotificationScheduler> Start() {
    auto scheduler = std::make_shared<SandboxNotificationScheduler>(folder.Path() / "notifications.json");
    scheduler->RegisterNotificationChannel({"Tessaly", "Tessaly notification channel", "Game notifications", 4});
    return scheduler;
  }
  // Hours count from the clock's starting time, so At(10, ...) fires once the clock has advanced
  // ten hours.
  static LocalNotification At(int hour, const char* text) {
    return LocalNotification{"Title", text, DateTime(2025, 1, 1, DateTimeKind::Utc).AddHours(hour), "", "large", "bigText", true};
  }

  std::shared_ptr<engine::ManualTimeSource> clock =
      std::make_shared<engine::ManualTimeSource>(DateTime(2025, 1, 1, DateTimeKind::Utc));
  testing::TempFolder folder;
};

TEST_F(SchedulerTest, TheScheduleOutlastsTheAppAndWhatCameDueIsOnTheShadeAtTheNextStart) {
  {
    auto scheduler = Start();
    EXPECT_EQ(scheduler->SendNotification(At(10, "morning"), "Tessaly"), 1);
    EXPECT_EQ(scheduler->SendNotification(At(20, "evening"), "Tessaly"), 2);
    EXPECT_EQ(scheduler->SendNotification(At(12, "nowhere"), "Other"), 0);  // no such channel
  }
  // The clock now reads 15:00, between the two fire times: "morning" is overdue and "evening"
  // still ahead.
  clock->Advance(15 * 3600);
  auto scheduler = Start();
  ASSERT_EQ(scheduler->ShownNotifications().size(), 1u);
  EXPECT_EQ(scheduler->ShownNotifications()[0].notification.text, "morning");
  ASSERT_EQ(scheduler->ScheduledNotifications().size(), 1u);
  // The refused notification used up no id, so the count goes on from 2 across the restart.
  EXPECT_EQ(scheduler->SendNotification(At(30, "next"), "Tessaly"), 3);  // ids never repeat
  const auto file = nlohmann::json::parse(*files::ReadFile(scheduler->File()));
  EXPECT_EQ(file["scheduled"][0]["fireTime"], "2025-01-01T20:00:00Z");
  EXPECT_EQ(file["channels"][0]["importance"], 4);
}

TEST_F(SchedulerTest, ANotificationFiringWhileTheAppRunsIsReportedOnce) {
  auto scheduler = Start();
  std::vector<int> received;
  scheduler->SetNotificationReceived([&](int id) { received.push_back(id); });
  scheduler->SendNotification(At(1, "a"), "Tessaly");
  scheduler->SendNotification(At(2, "b"), "Tessaly");
  // At midnight neither is due, so this call must report nothing.
  scheduler->Pump();
  EXPECT_TRUE(received.empty());
  // Moves to exactly 01:00, the fire time of "a": a notification is due at its time, not only
  // after it.
  clock->Advance(3600);
  scheduler->Pump();
  // The first call moved "a" out of the schedule, so this one finds nothing to report.
  scheduler->Pump();
  EXPECT_EQ(received, std::vector<int>{1});
  scheduler->CancelAllDisplayedNotifications();
  EXPECT_TRUE(scheduler->ShownNotifications().empty());
  // Clearing the shade leaves "b", due at 02:00, scheduled.
  EXPECT_EQ(scheduler->ScheduledNotifications().size(), 1u);
  scheduler->CancelNotification(2);
  EXPECT_TRUE(scheduler->ScheduledNotifications().empty());
}

TEST_F(SchedulerTest, ATapBeforeTheStartBecomesTheIntentAndLeavesTheSchedule) {
  struct Case {
    std::optional<int> tap;
    std::optional<int> intent;
  } cases[] = {{std::nullopt, 2}, {1, 1}, {9, std::nullopt}};  // no id: the one due first
  for (const auto& c : cases) {
    // Each case starts without a file, so the ids begin at 1 again.
    std::filesystem::remove(folder.Path() / "notifications.json");
    {
      auto scheduler = Start();
      scheduler->SendNotification(At(5, "first"), "Tessaly");
      scheduler->SendNotification(At(3, "earlier but later id"), "Tessaly");
    }
    auto scheduler = std::make_shared<SandboxNotificationScheduler>(folder.Path() / "notifications.json");
    EXPECT_EQ(scheduler->OpenThrough(c.tap), c.intent.has_value());
    const auto intent = scheduler->GetLastNotificationIntent();
    ASSERT_EQ(intent.has_value(), c.intent.has_value());
    if (!intent) continue;
    EXPECT_EQ(intent->id, *c.intent);
    EXPECT_EQ(intent->channel, "Tessaly");
    // The tapped notification has autoCancel set and leaves the schedule; the other one remains.
    EXPECT_EQ(scheduler->ScheduledNotifications().size(), 1u);
  }
}

TEST_F(SchedulerTest, ADamagedScheduleStartsEmpty) {
  // The JSON itself parses, but "soon" is no time, so reading the entry throws and the schedule is
  // reset.
  files::WriteFileAtomically(folder.Path() / "notifications.json", "{\"scheduled\": [{\"id\": 1, \"fireTime\": \"soon\"}]}");
  auto scheduler = Start();
  EXPECT_TRUE(scheduler->ScheduledNotifications().empty());
  // Id 1 is free again: the damaged entry that bore it left no trace in the counter.
  EXPECT_EQ(scheduler->SendNotification(At(1, "a"), "Tessaly"), 1);
}

}  // namespace
}  // namespace platform
