#pragma once
// The change journal as JSON: one object per group ("Booleans", "Integers", "Longs", "Strings",
// "Floats", "Dates", "Scores"), each mapping the full stored key to its value. It is the form of the
// cloud record and of the journal kept in the preference store between runs; the two differ only in
// how a date is written (the record: invariant "MM/dd/yyyy HH:mm:ss"; the device: ISO round trip,
// so the kind and the fraction survive a restart).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "game/storage/ChangeTrack.h"

class ChangeTrackJson {
 public:
  ChangeTrackJson() = delete;

  enum class DateForm { RoundTrip, Invariant };
  // Whether an entry of this group and key may be read in.
  using Accept = std::function<bool(std::string_view group, const std::string& key)>;

  // The group names, in the order records are written and restored.
  static constexpr std::array<std::string_view, 7> Groups = {"Booleans", "Integers", "Longs", "Strings",
                                                             "Floats",   "Dates",    "Scores"};

  // Empty groups are left out.
  static nlohmann::json ToJson(const ChangeTrack& track, DateForm dates);
  // Reads every group that is an object. An entry that `accept` refuses, or whose value does not fit
  // its group (a text among the numbers, a number out of range, a date that does not parse), is left
  // out and its "group/key" appended to `skipped`. Throws std::invalid_argument when `json` is no
  // object.
  static ChangeTrack FromJson(const nlohmann::json& json, DateForm dates, const Accept& accept = {},
                              std::vector<std::string>* skipped = nullptr);

  // "03/05/2024 14:07:09": two-digit month and day, four-digit year, 24-hour time.
  static std::string InvariantDate(const engine::DateTime& date);
  // The invariant form read back (an unspecified kind); none for any other text.
  static std::optional<engine::DateTime> ParseInvariantDate(std::string_view text);
};
