/*
 * Checks the conversion of a read-back node on its own, then the whole ping and the cached clock
 * against an embedded server. The conversion test needs no server, while the two fixture tests
 * call StartServer first and drive MultiplayerService through Pump. Whether a ping took place is
 * judged from the "pings" node, not from the returned time.
 */
#include "game/services/ConnectivityPingRepository.h"

#include <gtest/gtest.h>

#include <string>

#include "game/config/ConfigTestFixture.h"
#include "game/services/MultiplayerService.h"
#include "game/storage/LSh.h"
#include "game/storage/StorageRawKeys.h"

namespace {

using engine::DateTime;
using json = nlohmann::json;
using PingTest = ConfigTestFixture;

// The services' manual clock starts at this instant.
const DateTime kServerNow = DateTime::FromUnixMilliseconds(1'750'000'000'000);

TEST(ConnectivityPing, TheReadBackNodeGivesTheTimeOnlyWhenItHoldsMilliseconds) {
  struct Case {
    const char* name;
    json value;  // null: the node is gone
    DateTime expected;
  };
  // The epoch row keeps a valid 0 apart from the smallest date that stands for "no time". The last
  // row is a whole number and passes the parsing, so it reaches the range check of the date
  // conversion.
  const Case cases[] = {
      {"milliseconds", 1'750'000'000'000, kServerNow},
      {"as decimal text", "1750000000000", kServerNow},
      {"the epoch", 0, DateTime::UnixEpoch()},
      {"deleted before the read", nullptr, DateTime::MinValue()},
      {"not a number", "soon", DateTime::MinValue()},
      {"a fraction", 1.5, DateTime::MinValue()},
      {"an object", {{"t", 1}}, DateTime::MinValue()},
      {"beyond the calendar", 9'000'000'000'000'000, DateTime::MinValue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto stored = std::make_shared<const json>(c.value);
    const DateTime time = ConnectivityPingRepository::ServerTimeOf(platform::DataSnapshot("u", stored));
    EXPECT_EQ(time, c.expected);
    // The kind is checked only for real times; the smallest date is the "no time" answer.
    if (time != DateTime::MinValue()) {
      EXPECT_EQ(time.Kind(), engine::DateTimeKind::Utc);
    }
  }
}

TEST_F(PingTest, APingWritesTheOwnNodeAndReadsTheDatabaseTimeBack) {
  StartServer(json::object());
  const DateTime time = Pump(MultiplayerService::GetServerTime(false)).Result();
  EXPECT_EQ(time, kServerNow);
  const auto node = (*services)->RootReference().Child("pings").Child(LSh::UserId()).GetValueAsync();
  // Reading a number here shows that the server replaced the placeholder with its own clock when
  // it stored the node.
  EXPECT_EQ(platform::testing::Await(node).GetValue<std::int64_t>(), 1'750'000'000'000);

  (*services)->EmbeddedDb().Faults().SetError("write refused");
  EXPECT_TRUE(Pump(ConnectivityPingRepository().GetServerTime()).IsFaulted()) << "a failed ping is a failure";
}

// Each row sets the two stored tick counts and then asks for the time. Equal counts answer from
// the device's clock, a forced update or an empty count pings, and unreadable text faults without
// reaching the database.
TEST_F(PingTest, TheCachedPairAnswersWithoutAPing) {
  StartServer(json::object());
  struct Case {
    const char* name;
    std::string remote, local;
    bool forceUpdate;
    bool faults;
    bool pings;
  };
  const std::string now = std::to_string(DateTime::UtcNow().Ticks());
  const Case cases[] = {
      {"the same tick count twice: the device's time", now, now, false, false, false},
      {"forced: a ping", now, now, true, false, true},
      {"one key missing: a ping", now, "", false, false, true},
      {"text that is no number", "12x", now, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the node left by an earlier row; otherwise a row that does not ping would still find
    // one.
    platform::testing::Await((*services)->RootReference().Child("pings").RemoveValueAsync());
    LS::Set(std::string(StorageRawKeys::ServerTimeRemote), c.remote);
    LS::Set(std::string(StorageRawKeys::ServerTimeLocal), c.local);
    const auto task = Pump(MultiplayerService::GetServerTime(c.forceUpdate));
    EXPECT_EQ(task.IsFaulted(), c.faults);
    if (!c.faults) {
      // Holds for rows with and without a ping, so the time alone cannot tell the two apart; the
      // node check below does.
      EXPECT_EQ(task.Result(), DateTime::UtcNow());
    }
    const auto pings = platform::testing::Await((*services)->RootReference().Child("pings").GetValueAsync());
    EXPECT_EQ(pings.Exists(), c.pings);
  }
}

}  // namespace
