#include "game/services/ServerTimeService.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/TimeSource.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/AS.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The clock on a headless app whose frames last 0.25 s (exact in binary, so "600 s after" is exact),
// with a scripted fetch: every call hands the test a pending answer.
class ServerTimeServiceTest : public ::testing::Test {
 protected:
  ServerTimeServiceTest() : app(engine::testing::HeadlessApp::Options{0.25}) {
    // Local time two hours ahead of UTC, so a local reading would show.
    app.clock().SetUtcNow(DateTime(2025, 3, 30, 22, 0, 0, DateTimeKind::Utc));
    app.clock().SetUtcOffsetMinutes(120);
    clock = MakeClock();
  }

  ServerTimeService* MakeClock() {
    engine::GameObject* object = engine::GameObject::Create("ServerTimeService");
    object->SetActive(false);
    auto* made = object->AddComponent<ServerTimeService>();
    made->fetch = [this] {
      answers.emplace_back();
      return answers.back().GetTask();
    };
    object->SetActive(true);
    return made;
  }

  // Answers the last fetch; the answer reaches the main thread in the next frame.
  void Answer(DateTime time) {
    answers.back().SetResult(time);
    app.Step();
  }
  void Fail() {
    answers.back().SetException(std::make_exception_ptr(std::runtime_error("offline")));
    app.Step();
  }
  void Sync(DateTime time) {
    AS::IsBackendReady = true;
    app.Step();
    ASSERT_EQ(answers.size(), 1u);
    Answer(time);
    ASSERT_TRUE(clock->IsSynchronised());
  }

  engine::testing::HeadlessApp app;
  ServerTimeService* clock = nullptr;
  std::vector<engine::TaskCompletionSource<DateTime>> answers;
};

const DateTime kServer(2025, 3, 31, 23, 59, 0, DateTimeKind::Utc);

TEST_F(ServerTimeServiceTest, ReadsTheDeviceUtcUntilSyncedThenTheServerTimeRunningOnTheDeviceMonotonicClock) {
  // Before the back end is ready: no fetch, the device's UTC time (not its local time).
  app.Step(3);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(clock->ServerTime(), DateTime::UtcNow());
  EXPECT_NE(clock->ServerTime().Ticks(), engine::DateTime::Now().Ticks());
  EXPECT_TRUE(clock->WaitForServerTime().KeepWaiting());
  EXPECT_EQ(ServerTimeService::Now(), DateTime::UtcNow());

  Sync(kServer);
  EXPECT_FALSE(clock->WaitForServerTime().KeepWaiting());
  EXPECT_FALSE(clock->IsRefreshing());
  EXPECT_EQ(clock->ServerTime(), kServer);
  app.AdvanceTime(90);
  EXPECT_EQ(clock->ServerTime(), kServer.AddSeconds(90));

  // Moving the phone's clock (either way) or its time zone changes nothing.
  struct Move {
    const char* name;
    DateTime deviceUtc;
    int offsetMinutes;
  };
  const Move moves[] = {
      {"three days on", DateTime(2025, 4, 3, 0, 0, 0, DateTimeKind::Utc), 120},
      {"back before the sync", DateTime(2024, 12, 31, 0, 0, 0, DateTimeKind::Utc), 120},
      {"another time zone", DateTime(2025, 3, 30, 22, 1, 30, DateTimeKind::Utc), -300},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    app.clock().SetUtcNow(move.deviceUtc);
    app.clock().SetUtcOffsetMinutes(move.offsetMinutes);
    EXPECT_EQ(clock->ServerTime(), kServer.AddSeconds(90));
    EXPECT_EQ(clock->ServerTime().Kind(), DateTimeKind::Utc);
  }
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ServerTimeServiceTest, AFetchOlderThan600SecondsStartsOneRefreshAtATime) {
  Sync(kServer);
  app.clock().Advance(600);
  EXPECT_EQ(clock->ServerTime(), kServer.AddSeconds(600));
  EXPECT_EQ(answers.size(), 1u) << "600 s is not yet too old";

  app.clock().Advance(0.25);
  for (int read = 0; read < 3; ++read) EXPECT_EQ(clock->ServerTime(), kServer.AddSeconds(600.25));
  app.Step(4);
  for (int read = 0; read < 3; ++read) clock->ServerTime();
  EXPECT_EQ(answers.size(), 2u) << "reads while a refresh runs start no other";
  EXPECT_TRUE(clock->IsRefreshing());

  const DateTime later = kServer.AddSeconds(700);
  Answer(later);
  EXPECT_FALSE(clock->IsRefreshing());
  EXPECT_EQ(clock->ServerTime(), later);
  app.AdvanceTime(300);
  clock->ServerTime();
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(ServerTimeServiceTest, AFailedRefreshKeepsWhatTheClockKnew) {
  struct Case {
    const char* name;
    bool fault;  // else the ping was written but no time came back
  };
  for (const Case& c : {Case{"the fetch fails", true}, Case{"no time read back", false}}) {
    SCOPED_TRACE(c.name);
    engine::Destroy(&clock->gameObject());
    answers.clear();
    clock = MakeClock();
    AS::IsBackendReady = true;
    app.Step();
    auto failFetch = [&] { c.fault ? Fail() : Answer(DateTime::MinValue()); };

    // Unsynchronised: stays so, and reads the device's UTC time.
    ASSERT_EQ(answers.size(), 1u);
    failFetch();
    EXPECT_FALSE(clock->IsSynchronised());
    EXPECT_FALSE(clock->IsRefreshing());
    EXPECT_EQ(clock->ServerTime(), DateTime::UtcNow());
    EXPECT_TRUE(clock->WaitForServerTime().KeepWaiting());

    // Enabled again, it syncs; a failed refresh then keeps that sync running.
    clock->gameObject().SetActive(false);
    clock->gameObject().SetActive(true);
    app.Step();
    ASSERT_EQ(answers.size(), 2u);
    Answer(kServer);
    app.clock().Advance(601);
    clock->ServerTime();
    app.Step();
    ASSERT_EQ(answers.size(), 3u);
    const DateTime before = clock->ServerTime();
    failFetch();
    EXPECT_TRUE(clock->IsSynchronised());
    EXPECT_EQ(clock->ServerTime(), before.AddSeconds(app.frameSeconds()));

    // Still too old: that read started another refresh.
    app.Step();
    ASSERT_EQ(answers.size(), 4u);
    Answer(kServer);
  }
}

}  // namespace
