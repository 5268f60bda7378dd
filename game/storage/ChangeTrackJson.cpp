/*
 * Converts a change journal to a JSON object and back, one member per value group. Writing passes
 * the seven maps through one helper; reading looks up the same names and decodes entry by entry,
 * so a bad entry costs itself and not the journal. The decoders return an empty optional for a
 * value that doesn't fit, and the reader reports that, a refusal by the filter or a thrown
 * exception in the skipped list. The caller must read with the date form used for writing, because
 * the form picks the parser and there is no fallback.
 */
#include "game/storage/ChangeTrackJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <stdexcept>

namespace {

using json = nlohmann::json;

template <class Map, class Encode>
void PutGroup(json& out, std::string_view group, const Map& map, Encode&& encode) {
  // Returning before out[...] matters, because operator[] on a JSON object would create the
  // member.
  if (map.empty()) return;
  json& node = out[std::string(group)] = json::object();
  for (const auto& [key, value] : map) node[key] = encode(value);
}

// A whole number that fits T, written as an integer or as a float without a fraction.
template <class T>
std::optional<T> WholeNumber(const json& value) {
  if (value.is_number_integer()) {
    // Unsigned values are compared as uint64 first: 2^63 read as int64 would turn negative and
    // could pass for a valid number.
    if (value.is_number_unsigned()) {
      const auto n = value.get<std::uint64_t>();
      if (n > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
      return static_cast<T>(n);
    }
    const auto n = value.get<std::int64_t>();
    if (!std::in_range<T>(n)) return std::nullopt;
    return static_cast<T>(n);
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // The limits as doubles: int64's maximum rounds up to 2^63, which no int64 holds.
    if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(std::numeric_limits<T>::min()) ||
        d >= -static_cast<double>(std::numeric_limits<T>::min()))
      return std::nullopt;
    return static_cast<T>(d);
  }
  return std::nullopt;
}

std::optional<float> Float(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double d = value.get<double>();
  // Converting a finite double outside float's range is undefined in C++, so 1e300 is refused
  // before the cast.
  if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

// Reads exactly count decimal digits from position at; out is written only on success, so "0x"
// leaves it untouched.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

}  // namespace

json ChangeTrackJson::ToJson(const ChangeTrack& track, DateForm dates) {
  json out = json::object();
  const auto same = [](const auto& value) { return json(value); };
  // The index ties a group name to its map and must match the one FromJson uses for the same map.
  PutGroup(out, Groups[0], track.Booleans, same);
  PutGroup(out, Groups[1], track.Integers, same);
  PutGroup(out, Groups[2], track.Longs, same);
  PutGroup(out, Groups[3], track.Strings, same);
  PutGroup(out, Groups[4], track.Floats, same);
  PutGroup(out, Groups[5], track.Dates, [dates](const engine::DateTime& date) {
    return json(dates == DateForm::Invariant ? InvariantDate(date) : date.ToIsoString());
  });
  PutGroup(out, Groups[6], track.Scores, same);
  return out;
}

ChangeTrack ChangeTrackJson::FromJson(const json& in, DateForm dates, const Accept& accept,
                                      std::vector<std::string>* skipped) {
  if (!in.is_object()) throw std::invalid_argument("a change journal is a JSON object");
  ChangeTrack track;
  const auto read = [&](std::string_view group, auto& map, auto&& decode) {
    const auto node = in.find(std::string(group));
    // A missing group, or one that isn't an object, is passed over without an entry in skipped.
    if (node == in.end() || !node->is_object()) return;
    for (const auto& [key, value] : node->items()) {
      bool taken = false;
      if (!accept || accept(group, key)) {
        // Catching inside the loop limits an exception from a decoder, such as the Score
        // conversion, to the entry at hand.
        try {
          if (auto decoded = decode(value)) {
            map.insert_or_assign(key, std::move(*decoded));
            taken = true;
          }
        } catch (const std::exception&) {
          // a value of the wrong shape: left out below
        }
      }
      if (!taken && skipped) skipped->push_back(std::string(group) + "/" + key);
    }
  };
  read(Groups[0], track.Booleans, [](const json& v) { return v.is_boolean() ? std::optional<bool>(v.get<bool>()) : std::nullopt; });
  read(Groups[1], track.Integers, [](const json& v) { return WholeNumber<std::int32_t>(v); });
  read(Groups[2], track.Longs, [](const json& v) { return WholeNumber<std::int64_t>(v); });
  read(Groups[3], track.Strings, [](const json& v) {
    return v.is_string() ? std::optional<std::string>(v.get<std::string>()) : std::nullopt;
  });
  read(Groups[4], track.Floats, [](const json& v) { return Float(v); });
  read(Groups[5], track.Dates, [dates](const json& v) -> std::optional<engine::DateTime> {
    if (!v.is_string()) return std::nullopt;
    const std::string& text = v.get_ref<const std::string&>();
    return dates == DateForm::Invariant ? ParseInvariantDate(text) : engine::DateTime::ParseIso(text);
  });
  read(Groups[6], track.Scores, [](const json& v) {
    return v.is_object() ? std::optional<Score>(v.get<Score>()) : std::nullopt;
  });
  return track;
}

// The pattern has no place for the fraction or the kind, so 14:07:09.250 UTC is written as
// 14:07:09.
std::string ChangeTrackJson::InvariantDate(const engine::DateTime& date) { return date.ToString("MM/dd/yyyy HH:mm:ss"); }

std::optional<engine::DateTime> ChangeTrackJson::ParseInvariantDate(std::string_view text) {
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  // The length is tested first so the fixed indexes stay inside the text.
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  if (!Digits(text, 0, 2, month) || !Digits(text, 3, 2, day) || !Digits(text, 6, 4, year) ||
      !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
    return std::nullopt;
  // Year and month are checked ahead of DaysInMonth, which short-circuiting then calls only with a
  // month from 1 to 12; 02/30/2023 fails on the day.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59)
    return std::nullopt;
  return engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Unspecified);
}
