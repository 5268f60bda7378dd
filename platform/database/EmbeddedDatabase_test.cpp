/*
 * Exercises the client, the references and the server together, against a temporary folder and a
 * clock that moves only when a test advances it. Each device gets its own server object over the
 * same folders, so tests can imitate a second device or a restart. Successful calls go through one
 * helper that waits and returns the result, expected failures through another that gives the error
 * code. Delays and time-outs are reached by advancing the clock, without real waiting.
 */
#include "platform/database/EmbeddedDatabase.h"

#include "engine/core/DateTime.h"
#include "engine/core/TimeSource.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/DatabaseReference.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using json = nlohmann::json;

template <typename T>
T Get(const engine::Task<T>& task) {
  task.Wait();
  return task.Result();
}

// Only a DatabaseError yields its own code. A task that succeeds is recorded as a test failure,
// and the returned code then merely satisfies the signature; other exception types pass through.
DatabaseErrorCode FaultCode(const engine::Task<void>& task) {
  task.Wait();
  try {
    task.Result();
  } catch (const DatabaseError& e) {
    return e.Code();
  }
  ADD_FAILURE() << "the task did not fault with a DatabaseError";
  return DatabaseErrorCode::Unavailable;
}

class EmbeddedDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetTimeSource(clock); }
  // The time source is global, so the manual clock is taken out again before the next test.
  void TearDown() override { engine::SetTimeSource(nullptr); }

  std::shared_ptr<EmbeddedDatabase> Device(std::string uid = "user1") {
    EmbeddedDatabase::Options options;
    options.server = std::make_shared<TreeServer>(folder / "server", folder / "seed");
    options.currentUid = [uid] { return uid; };
    // No delay and a time-out of 5, the figure by which the fault test advances the clock.
    options.timing = {0, 5};
    return EmbeddedDatabase::Create(std::move(options));
  }

  std::shared_ptr<engine::ManualTimeSource> clock = std::make_shared<engine::ManualTimeSource>(
      engine::DateTime::FromUnixMilliseconds(1'750'000'000'000));
  testing::TempFolder folder;
};

TEST_F(EmbeddedDatabaseTest, ReadsWritesAndChildOrder) {
  auto db = Device();
  auto node = db->GetReference("game/g1");
  Get(node.SetValueAsync({{"10", 1}, {"9", 2}, {"b", 3}, {"A", 4}, {"-1", 5}}));
  Get(node.Child("b").SetRawJsonValueAsync(R"({"x":[1,2]})"));
  // The null removes "A", and "c/d" creates "c" on the way to its leaf; both belong to one write.
  Get(node.UpdateChildrenAsync({{"A", nullptr}, {"c/d", true}}));

  DataSnapshot snapshot = Get(node.GetValueAsync());
  ASSERT_TRUE(snapshot.Exists());
  EXPECT_EQ(snapshot.Key(), "g1");
  std::vector<std::string> keys;
  for (const auto& child : snapshot.Children()) keys.push_back(child.Key());
  // The integer keys lead by value, so "9" precedes "10", which byte order would reverse. "A" is
  // gone, and "b" and "c" follow by bytes.
  EXPECT_EQ(keys, (std::vector<std::string>{"-1", "9", "10", "b", "c"}));
  EXPECT_EQ(snapshot.Child("b/x").Value(), json::array({1, 2}));
  EXPECT_EQ(snapshot.Child("c/d").GetValue<bool>(), true);
  EXPECT_EQ(json::parse(*snapshot.Child("b").GetRawJsonValue()), (json{{"x", {1, 2}}}));

  Get(node.Child("c").RemoveValueAsync());
  DataSnapshot missing = Get(node.Child("c").GetValueAsync());
  EXPECT_FALSE(missing.Exists());
  EXPECT_FALSE(missing.GetRawJsonValue().has_value());
}

TEST_F(EmbeddedDatabaseTest, PushKeysServerTimestampAndQueries) {
  auto db = Device();
  auto positions = db->GetReference("game/g1/SolvedPositions");
  std::vector<std::string> pushed;
  for (int i = 0; i < 5; ++i) {
    auto child = positions.Push();
    EXPECT_EQ(child.Key().size(), 20u);
    pushed.push_back(child.Key());
    Get(child.SetValueAsync({{"i", i}, {"at", RemoteDatabase::ServerTimestamp()}}));
    // The clock moves only after odd rounds, so pushes 0 and 1 share an instant, as do 2 and 3.
    // Their order must then come from the keys themselves and not from the time.
    clock->Advance(i % 2 == 0 ? 0 : 0.001);
  }
  DataSnapshot all = Get(positions.GetValueAsync());
  std::vector<std::string> order;
  for (const auto& child : all.Children()) order.push_back(child.Key());
  EXPECT_EQ(order, pushed);
  // The first write happens before any advance, so its server timestamp equals the fixture's start
  // time exactly.
  EXPECT_EQ(all.Children()[0].Child("at").GetValue<std::int64_t>(), 1'750'000'000'000);

  // Of the values 0 to 4 the limit keeps the last two, still in ascending order: 3, then 4.
  DataSnapshot lastTwo = Get(positions.OrderByChild("i").LimitToLast(2).GetValueAsync());
  ASSERT_EQ(lastTwo.ChildrenCount(), 2u);
  EXPECT_EQ(lastTwo.Children()[0].Child("i").GetValue<int>(), 3);
  EXPECT_EQ(lastTwo.Children()[1].Child("i").GetValue<int>(), 4);
  DataSnapshot none = Get(positions.OrderByChild("i").EqualTo(99).GetValueAsync());
  EXPECT_FALSE(none.Exists());
}

TEST_F(EmbeddedDatabaseTest, InvalidKeysAndRefusals) {
  auto db = Device();
  // A bad path throws while the reference is being made, before there is a task. A bad key inside
  // a value, as in the "a$b" case below, faults the task instead.
  EXPECT_THROW(db->GetReference("a/b.c"), DatabaseError);
  EXPECT_THROW(db->RootReference().Child("x//y"), DatabaseError);
  EXPECT_EQ(FaultCode(db->GetReference("pings/u").SetValueAsync({{"a$b", 1}})), DatabaseErrorCode::InvalidValue);
  EXPECT_EQ(FaultCode(db->GetReference("pings/u").SetRawJsonValueAsync("{not json")), DatabaseErrorCode::InvalidValue);

  auto refused = db->GetReference("config/global").SetValueAsync("x");
  EXPECT_EQ(FaultCode(refused), DatabaseErrorCode::PermissionDenied);
  // Asks the same task for its result a second time, as the helper has already consumed one throw,
  // to check the message as well as the code.
  try {
    refused.Result();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "This client does not have permission to perform this operation.");
  }
  auto signedOut = Device("");
  EXPECT_EQ(FaultCode(signedOut->GetReference("pings/u").SetValueAsync(1)), DatabaseErrorCode::PermissionDenied);
}

TEST_F(EmbeddedDatabaseTest, SecondDeviceAndRestartSeeTheSameServer) {
  {
    auto phone = Device("user1");
    Get(phone->GetReference("playerProgress/user1/Integers/Level_EN").SetValueAsync(42));
  }
  auto tablet = Device("user1");  // a second device (and a restarted server) on the same folder
  EXPECT_EQ(Get(tablet->GetReference("playerProgress/user1/Integers/Level_EN").GetValueAsync()).GetValue<int>(), 42);
  // The other user's id differs from the path's second key, so the owner rule refuses the removal.
  auto other = Device("user2");
  EXPECT_EQ(FaultCode(other->GetReference("playerProgress/user1").RemoveValueAsync()),
            DatabaseErrorCode::PermissionDenied);
}

TEST_F(EmbeddedDatabaseTest, FaultInjectionEndsWithinTheTimeOut) {
  auto db = Device();
  auto ping = db->GetReference("pings/user1");

  db->Faults().SetOffline(true);
  auto offline = ping.SetValueAsync(1);
  // Being offline does not fault the call at once; it stays pending until the clock reaches the
  // time-out.
  EXPECT_FALSE(offline.IsCompleted());
  clock->Advance(5);
  EXPECT_EQ(FaultCode(offline), DatabaseErrorCode::Disconnected);
  db->Faults().Reset();

  // The extra delay of 10 exceeds the time-out of 5, so after the first advance the call has
  // failed while its work is still queued.
  db->Faults().SetExtraDelay(10);
  auto slow = ping.SetValueAsync(2);
  clock->Advance(5);
  EXPECT_EQ(FaultCode(slow), DatabaseErrorCode::TimedOut);
  db->Faults().Reset();
  clock->Advance(5);  // the late write is due now and must not land after its time-out
  EXPECT_FALSE(Get(ping.GetValueAsync()).Exists());

  // The count of 1 covers a single call: the write of 3 fails, and the write of 4 succeeds without
  // a reset.
  db->Faults().FailNext(1, "injected failure");
  auto failed = ping.SetValueAsync(3);
  EXPECT_EQ(FaultCode(failed), DatabaseErrorCode::Injected);
  Get(ping.SetValueAsync(4));
  EXPECT_EQ(Get(ping.GetValueAsync()).GetValue<int>(), 4);

  db->SetTiming({1, 5});  // the configured delay: nothing completes before it
  auto delayed = ping.SetValueAsync(5);
  EXPECT_FALSE(delayed.IsCompleted());
  clock->Advance(1);
  // Tasks end on the dispatcher's thread, so advancing the clock makes the write due but does not
  // mean that it has finished.
  delayed.Wait();
  EXPECT_TRUE(delayed.IsCompletedSuccessfully());
  db->GetReference("levelSet").KeepSynced(true);
  EXPECT_TRUE(db->GetReference("levelSet").IsKeptSynced());
  EXPECT_FALSE(db->GetReference("levelSet/EN").IsKeptSynced());
}

}  // namespace
}  // namespace platform
