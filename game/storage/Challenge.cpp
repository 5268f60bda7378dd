/*
 * Derives a challenge's state from the clock and converts the record to and from JSON. Whether it
 * is live or expired and when it ends are computed on each call from StartTime and
 * LifetimeInSeconds, so they cannot disagree with those fields. Write adds the derived values to
 * the output, and Read takes in only the real fields. Names of morning and evening challenges come
 * through the shared TextLookup hook.
 */
#include "game/storage/Challenge.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "game/storage/StoredJson.h"

// While this is unset, morning and evening challenges have an empty name, in the written JSON as
// well.
std::function<std::string(std::string_view)> Challenge::TextLookup;

// Looks at the start only and stays true after the end, so a challenge that can be played now is
// one that is live and not expired.
bool Challenge::IsLive() const { return engine::Clock::Now() > StartTime; }

// The comparison is strict: a start at 12:00:00 with 3600 s is not yet expired at exactly
// 13:00:00, only after it.
bool Challenge::IsExpired() const { return engine::Clock::Now() > ExpireTime(); }

engine::DateTime Challenge::ExpireTime() const {
  // The product needs 64 bits: one day is 86,400 s times 10,000,000 ticks, or 864,000,000,000.
  const std::int64_t span = static_cast<std::int64_t>(LifetimeInSeconds) * engine::TimeSpan::TicksPerSecond;
  const std::int64_t ticks = StartTime.Ticks() + span;
  // An end outside the DateTime range is clamped to the nearest limit; a negative lifetime can
  // reach the lower one. The kind of StartTime is kept in each case.
  if (ticks < engine::DateTime::MinTicks) return engine::DateTime(engine::DateTime::MinTicks, StartTime.Kind());
  if (ticks > engine::DateTime::MaxTicks) return engine::DateTime(engine::DateTime::MaxTicks, StartTime.Kind());
  return engine::DateTime(ticks, StartTime.Kind());
}

std::string Challenge::Name() const {
  const auto text = [](std::string_view id) { return TextLookup ? TextLookup(id) : std::string(); };
  // The order decides: an expedition that also counts as an evening or morning challenge gets the
  // looked-up text, not its ExpeditionName.
  if (IsEveningChallenge()) return text("ingame52");
  if (IsMorningChallenge()) return text("ingame51");
  if (IsExpedition) return ExpeditionName;
  return {};
}

namespace {
// "yyyy-MM-ddTHH:mm:ss" with the fraction of a second only when there is one, and no zone.
std::string DateText(const engine::DateTime& d) {
  std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", d.Year(), d.Month(), d.Day(), d.Hour(),
                                d.Minute(), d.Second());
  const std::int64_t fraction = d.Ticks() % engine::TimeSpan::TicksPerSecond;
  if (fraction != 0) {
    // Padding to seven digits keeps the place value: 5,000,000 ticks end as ".5" and 500 ticks as
    // ".00005". The trimming stops in time because a non-zero fraction has a non-zero digit.
    std::string digits = fmt::format("{:07}", fraction);
    while (digits.back() == '0') digits.pop_back();
    out += '.' + digits;
  }
  return out;
}

// Zoneless text reads as it is; a text with a zone is brought to local time.
engine::DateTime ParseDate(const std::string& text) {
  const auto parsed = engine::DateTime::ParseIso(text);
  // A malformed date rejects the whole record, unlike an unknown hint key, which is merely
  // skipped.
  if (!parsed) throw std::invalid_argument("Challenge: not a date: " + text);
  if (parsed->Kind() == engine::DateTimeKind::Utc) return parsed->ToLocalTime();
  return *parsed;
}

template <class J>
void Write(J& j, const Challenge& v) {
  j = J::object();
  j["StartTime"] = DateText(v.StartTime);
  j["LifetimeInSeconds"] = v.LifetimeInSeconds;
  j["GoldAmountOrCardId"] = v.GoldAmountOrCardId;
  j["ChallengeDifficulty"] = static_cast<std::int32_t>(v.ChallengeDifficulty);
  j["SpawnRuleId"] = v.SpawnRuleId;
  j["UserHasTicket"] = v.UserHasTicket;
  j["EntryFee"] = v.EntryFee;
  j["ChallengeId"] = v.ChallengeId;
  if (v.HintAmounts) {
    J amounts = J::object();
    for (const auto& [type, amount] : *v.HintAmounts) {
      const std::string_view name = EnumName(type);
      // A type without a name is written as its number in text, which PowerUpKey accepts when the
      // record is read again.
      amounts[name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name)] = amount;
    }
    j["HintAmounts"] = std::move(amounts);
  } else {
    // Null keeps "no amounts" distinct from an empty object; Read turns null back into an empty
    // optional.
    j["HintAmounts"] = nullptr;
  }
  j["IsWon"] = v.IsWon;
  j["TotalLevelNumber"] = v.TotalLevelNumber;
  j["CurrentLevel"] = v.CurrentLevel;
  j["IsWonLastGame"] = v.IsWonLastGame;
  j["DisplayOrder"] = v.DisplayOrder;
  j["SuccessRate"] = stored_json::JsonFloat(v.SuccessRate);
  j["RetryCount"] = v.RetryCount;
  j["InterCount"] = v.InterCount;
  j["TargetInterCount"] = v.TargetInterCount;
  j["TargetSpawnHour"] = v.TargetSpawnHour;
  j["ExpeditionName"] = v.ExpeditionName;
  j["IsExpedition"] = v.IsExpedition;
  // From here on the members are derived, a snapshot of the moment of writing that Read does not
  // look at.
  j["IsLive"] = v.IsLive();
  j["IsExpired"] = v.IsExpired();
  j["ExpireTime"] = DateText(v.ExpireTime());
  j["IsMorningChallenge"] = v.IsMorningChallenge();
  j["IsEveningChallenge"] = v.IsEveningChallenge();
  j["Name"] = v.Name();
}

// A power-up key is its name; a number in text (as an older writer may give) is accepted too. An
// unknown key is skipped rather than losing the whole record.
std::optional<PowerUpType> PowerUpKey(const std::string& key) {
  if (auto named = ParsePowerUpType(key)) return named;
  int number = 0;
  const auto* end = key.data() + key.size();
  const auto r = std::from_chars(key.data(), end, number);
  // The number must fill the whole key: "12" is taken, while "12a" or a number too large for an
  // int is skipped.
  if (r.ec == std::errc() && r.ptr == end && !key.empty()) return static_cast<PowerUpType>(number);
  return std::nullopt;
}

// Builds a fresh record and assigns it at the end, so a bad date or a wrong type leaves v as it
// was.
template <class J>
void Read(const J& j, Challenge& v) {
  using stored_json::ReadField;
  stored_json::RequireObject(j, "Challenge");
  Challenge r;
  std::string start;
  ReadField(j, "StartTime", start);
  // An empty text keeps the default start of a new Challenge instead of failing in ParseDate.
  if (!start.empty()) r.StartTime = ParseDate(start);
  ReadField(j, "LifetimeInSeconds", r.LifetimeInSeconds);
  ReadField(j, "GoldAmountOrCardId", r.GoldAmountOrCardId);
  std::int32_t difficulty = 0;
  ReadField(j, "ChallengeDifficulty", difficulty);
  r.ChallengeDifficulty = static_cast<ChallengeDifficulty>(difficulty);
  ReadField(j, "SpawnRuleId", r.SpawnRuleId);
  ReadField(j, "UserHasTicket", r.UserHasTicket);
  ReadField(j, "EntryFee", r.EntryFee);
  ReadField(j, "ChallengeId", r.ChallengeId);
  if (const auto it = j.find("HintAmounts"); it != j.end() && !it->is_null()) {
    stored_json::RequireObject(*it, "Challenge.HintAmounts");
    std::map<PowerUpType, std::int32_t> amounts;
    // A name and a number that mean the same type share one entry, and the one visited last wins.
    for (auto entry = it->begin(); entry != it->end(); ++entry)
      if (const auto type = PowerUpKey(entry.key())) amounts[*type] = stored_json::Get<std::int32_t>(entry.value());
    r.HintAmounts = std::move(amounts);
  }
  ReadField(j, "IsWon", r.IsWon);
  ReadField(j, "TotalLevelNumber", r.TotalLevelNumber);
  ReadField(j, "CurrentLevel", r.CurrentLevel);
  ReadField(j, "IsWonLastGame", r.IsWonLastGame);
  ReadField(j, "DisplayOrder", r.DisplayOrder);
  ReadField(j, "SuccessRate", r.SuccessRate);
  ReadField(j, "RetryCount", r.RetryCount);
  ReadField(j, "InterCount", r.InterCount);
  ReadField(j, "TargetInterCount", r.TargetInterCount);
  ReadField(j, "TargetSpawnHour", r.TargetSpawnHour);
  ReadField(j, "ExpeditionName", r.ExpeditionName);
  ReadField(j, "IsExpedition", r.IsExpedition);
  v = std::move(r);
}
}  // namespace

// nlohmann finds these overloads by argument-dependent lookup, so they must stay in the namespace
// of Challenge, outside the unnamed one above.
void to_json(nlohmann::json& j, const Challenge& value) { Write(j, value); }
void to_json(nlohmann::ordered_json& j, const Challenge& value) { Write(j, value); }
void from_json(const nlohmann::json& j, Challenge& value) { Read(j, value); }
void from_json(const nlohmann::ordered_json& j, Challenge& value) { Read(j, value); }
