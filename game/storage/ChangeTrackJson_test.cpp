/*
 * Tests three things together: the JSON forms of the change journal, the merging of journals, and
 * the filter that decides which keys a cloud record may carry. One sample with an entry in each
 * group is written and read back in both date forms, then a record with misfits shows what is kept
 * and what is reported. The merge case works on small hand-made journals, and the last case calls
 * the filter directly rather than through FromJson.
 */
#include "game/storage/ChangeTrackJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/storage/RemoteSavedKeys.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using json = nlohmann::json;
using Form = ChangeTrackJson::DateForm;

ChangeTrack Sample() {
  ChangeTrack track;
  track.Booleans["HasAds"] = false;
  track.Integers["Level_EN"] = 12;
  track.Integers["GoldAmount"] = -3;
  // 2^40 doesn't fit 32 bits, so a decoder that narrowed Longs would fail the round trip.
  track.Longs["Big"] = std::int64_t{1} << 40;
  track.Strings["UserName"] = "Ann é";
  track.Floats["PiggBankGoldAmount"] = 0.1f;
  // The 250 ms and the UTC kind are the parts that the invariant form loses.
  track.Dates["LastSpinDate"] = DateTime(2024, 3, 5, 14, 7, 9, 250, DateTimeKind::Utc);
  track.Scores["Brilliance"] = Score{"Ann", "u1", 40, 2, 7, "alltime", false};
  return track;
}

TEST(ChangeTrackJson, BothFormsReadBackWhatTheyWrite) {
  const ChangeTrack track = Sample();
  // The device keeps the date whole; the record keeps it to the second, without a kind.
  EXPECT_EQ(ChangeTrackJson::FromJson(ChangeTrackJson::ToJson(track, Form::RoundTrip), Form::RoundTrip), track);
  // Dates compare by ticks, so the equality above can't notice a lost kind; it needs its own
  // check.
  EXPECT_EQ(ChangeTrackJson::FromJson(ChangeTrackJson::ToJson(track, Form::RoundTrip), Form::RoundTrip)
                .Dates.at("LastSpinDate")
                .Kind(),
            DateTimeKind::Utc);

  const json record = ChangeTrackJson::ToJson(track, Form::Invariant);
  EXPECT_EQ(record["Dates"]["LastSpinDate"], "03/05/2024 14:07:09");
  EXPECT_EQ(record["Scores"]["Brilliance"]["Points"], 40);
  ChangeTrack expected = track;
  expected.Dates["LastSpinDate"] = DateTime(2024, 3, 5, 14, 7, 9);
  EXPECT_EQ(ChangeTrackJson::FromJson(record, Form::Invariant), expected);
  EXPECT_TRUE(ChangeTrackJson::ToJson(ChangeTrack(), Form::Invariant).empty()) << "empty groups are left out";
}

TEST(ChangeTrackJson, AnEntryThatDoesNotFitItsGroupIsLeftOutAndNamed) {
  // Integers takes 7.0 because it has no fraction, but not 3000000000, which is above 2147483647;
  // Floats takes the integer 2. "Unknown" and "Strings2" aren't group names, so they are neither
  // read nor reported.
  const json record = {
      {"Booleans", {{"ok", true}, {"number", 1}}},
      {"Integers", {{"ok", 5}, {"whole", 7.0}, {"fraction", 1.5}, {"text", "5"}, {"huge", 3'000'000'000LL}}},
      {"Longs", {{"ok", 9'000'000'000LL}, {"text", "9"}}},
      {"Strings", {{"ok", "a"}, {"number", 3}}},
      {"Floats", {{"ok", 2}, {"beyond", 1e300}}},
      {"Dates", {{"ok", "12/31/2023 23:59:59"}, {"iso", "2023-12-31T23:59:59"}, {"day", "02/30/2023 00:00:00"}}},
      {"Scores", {{"ok", {{"Points", 3}}}, {"text", "s"}}},
      {"Unknown", {{"x", 1}}},
      {"Strings2", "not a group"},
  };
  std::vector<std::string> skipped;
  const ChangeTrack track = ChangeTrackJson::FromJson(record, Form::Invariant, {}, &skipped);
  EXPECT_EQ(track.Booleans.size(), 1u);
  EXPECT_EQ(track.Integers, (std::map<std::string, std::int32_t>{{"ok", 5}, {"whole", 7}}));
  EXPECT_EQ(track.Longs.size(), 1u);
  EXPECT_EQ(track.Strings.size(), 1u);
  EXPECT_EQ(track.Floats.at("ok"), 2.f);
  EXPECT_EQ(track.Floats.size(), 1u);
  EXPECT_EQ(track.Dates.at("ok"), DateTime(2023, 12, 31, 23, 59, 59));
  EXPECT_EQ(track.Dates.size(), 1u);
  EXPECT_EQ(track.Scores.at("ok").Points, 3);
  // Groups come in the order of ChangeTrackJson::Groups; within one, keys come sorted because
  // nlohmann's default object is a std::map, so "huge" precedes "text" though written after it.
  EXPECT_EQ(skipped, (std::vector<std::string>{"Booleans/number", "Integers/fraction", "Integers/huge", "Integers/text",
                                               "Longs/text", "Strings/number", "Floats/beyond", "Dates/day",
                                               "Dates/iso", "Scores/text"}));
  EXPECT_THROW(ChangeTrackJson::FromJson(json::array(), Form::Invariant), std::invalid_argument);
}

TEST(ChangeTrackJson, InvariantDatesParseOnlyInTheirOwnForm) {
  struct Case {
    const char* text;
    bool parses;
  };
  // February 29 parses in 2024, a leap year, and not in 2023; "1/02/2024 00:00:00" is one
  // character short, and the "T" stands where a space is required.
  const Case cases[] = {{"01/02/0001 00:00:00", true}, {"12/31/9999 23:59:59", true}, {"02/29/2024 12:00:00", true},
                        {"02/29/2023 12:00:00", false}, {"13/01/2024 00:00:00", false}, {"1/02/2024 00:00:00", false},
                        {"01/02/2024 24:00:00", false}, {"01/02/2024T00:00:00", false}, {"01/02/2024 00:00:0x", false},
                        {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ChangeTrackJson::ParseInvariantDate(c.text);
    EXPECT_EQ(parsed.has_value(), c.parses);
    if (parsed) {
      // Formatting the parsed date must give the same text, which would show a month and day
      // swapped in one direction only.
      EXPECT_EQ(ChangeTrackJson::InvariantDate(*parsed), c.text);
    }
  }
}

TEST(ChangeTrack, MergesKeepTheNewerValueAndSettledEntriesLeave) {
  ChangeTrack journal;
  journal.Integers = {{"a", 2}, {"b", 2}};
  ChangeTrack older;
  older.Integers = {{"a", 1}, {"c", 1}};
  older.Strings = {{"s", "x"}};

  ChangeTrack merged = journal;
  merged.MergeOlder(older);
  EXPECT_EQ(merged.Integers, (std::map<std::string, std::int32_t>{{"a", 2}, {"b", 2}, {"c", 1}}));
  ChangeTrack newer = journal;
  // The same journal passed to MergeNewer wins instead, so "a" falls back to 1.
  newer.MergeNewer(older);
  EXPECT_EQ(newer.Integers, (std::map<std::string, std::int32_t>{{"a", 1}, {"b", 2}, {"c", 1}}));

  merged.RemoveSettled(older);  // "a" was written again since: it stays
  // "c" and "s" still held the settled values 1 and "x", so they left; "b" has no settled entry
  // and stays.
  EXPECT_EQ(merged.Integers, (std::map<std::string, std::int32_t>{{"a", 2}, {"b", 2}}));
  EXPECT_TRUE(merged.Strings.empty());
}

// A name counts only together with its group: GoldAmount passes under Integers and not under
// Strings. Level needs an accepted suffix such as _EN or _UK, so the bare name and Level_XX are
// refused.
TEST(RemoteSavedKeys, OnlyTheCarriedNamesEachInItsGroup) {
  struct Case {
    const char* group;
    const char* name;
    bool accepted;
  };
  const Case cases[] = {
      {"Integers", "GoldAmount", true},        {"Strings", "GoldAmount", false},
      {"Integers", "Level_EN", true},          {"Integers", "Level_UK", true},
      {"Integers", "Level", false},            {"Integers", "Level_XX", false},
      {"Integers", "Language", true},          {"Strings", "UserName", true},
      {"Floats", "PiggBankGoldAmount", true},  {"Dates", "LastSpinDate", true},
      {"Scores", "Brilliance", true},          {"Booleans", "GameMilestone__RemoteProgressCreated", true},
      {"Integers", "GameEvent__FirstChallengePlayed", true},
      // Local-only values never come from a record.
      {"Strings", "AuthResult", false},        {"Booleans", "AdminPrivileges", false},
      {"Strings", "FoundPositions_EN", false}, {"Integers", "AllowedOfflineTime", false},
      {"Strings", "USER_IDENTITY", false},     {"Strings", "ChangeTrack__journal", false},
      {"Booleans", "GameMilestone__Nothing", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group) + "/" + c.name);
    EXPECT_EQ(RemoteSavedKeys::Accepts(c.group, c.name), c.accepted);
  }
}

}  // namespace
