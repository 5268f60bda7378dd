/*
 * Reads and writes the preference store and keeps a journal of changes that cloud save has yet to
 * take. A journaled write changes the value, then the journal, then the journal's kept text, and
 * saves last. FlushChanges moves the journal into an unconfirmed set, which ConfirmChanges or
 * ReturnChanges settles later; the kept text is the merge of both. Readers log a store failure and
 * fall back to a default or to no value.
 */
#include "game/storage/LocalStorageManager.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/ProcessState.h"
#include "game/storage/ChangeTrackJson.h"

namespace {
// A null pointer means "not loaded yet", which differs from an empty journal: only null makes
// GetChangeTrack read the kept text.
std::unique_ptr<ChangeTrack>& CurrentJournal() {
  static std::unique_ptr<ChangeTrack> changeTrack;  // absent until first needed
  return changeTrack;
}

// Handed to cloud save and neither confirmed nor given back yet.
ChangeTrack& Unconfirmed() {
  static ChangeTrack unconfirmed;
  return unconfirmed;
}

// Both sets go together. The next use then loads the kept text from the store, as a fresh start
// does.
[[maybe_unused]] const bool registered = engine::OnProcessReset([] {
  CurrentJournal().reset();
  Unconfirmed() = ChangeTrack();
});

// Writers reach the journal through here so that it is loaded before an entry is added. Starting
// from a blank one would let KeepJournal overwrite what the last run kept.
ChangeTrack& Journal() { return LocalStorageManager::GetChangeTrack(); }

const std::string& JournalKey() {
  static const std::string key(StorageRawKeys::ChangeJournal);
  return key;
}

// The journal the last run kept; an unreadable one is reported and dropped (the values themselves
// are in the store, and the next full snapshot carries them).
ChangeTrack KeptJournal() {
  try {
    auto& store = engine::Preferences();
    if (!store.HasKey(JournalKey())) return {};
    const std::string text = store.GetString(JournalKey(), "");
    if (text.empty()) return {};
    // The date form has to be the one KeepJournal writes.
    return ChangeTrackJson::FromJson(engine::SafeJson::Parse<nlohmann::json>(text),
                                     ChangeTrackJson::DateForm::RoundTrip);
  } catch (const std::exception& e) {
    engine::Log::Warning("the kept change journal cannot be read ({}); it starts empty", e.what());
    return {};
  }
}

// Accepts a whole decimal number and nothing else: "42" gives 42, while "", " 42", "42x" and a
// number beyond 64 bits give none. from_chars stops at the first foreign character without an
// error, hence the check that it reached the end.
std::optional<std::int64_t> ParseDecimal(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

void ReadFailed(const std::string& key, const std::exception& e) {
  engine::Log::Warning("reading stored value \"{}\" failed: {}", key, e.what());
}
}  // namespace

ChangeTrack& LocalStorageManager::GetChangeTrack() {
  auto& journal = CurrentJournal();
  if (!journal) journal = std::make_unique<ChangeTrack>(KeptJournal());
  return *journal;
}

void LocalStorageManager::SetChangeTrack(ChangeTrack changeTrack) {
  // A journal that was not loaded yet is replaced without being read; the unconfirmed changes
  // remain and are merged into the kept text.
  CurrentJournal() = std::make_unique<ChangeTrack>(std::move(changeTrack));
  SaveChangeTrack();
}

void LocalStorageManager::SaveChangeTrack() {
  KeepJournal();
  SaveStore();
}

ChangeTrack LocalStorageManager::FlushChanges() {
  ChangeTrack taken = std::move(GetChangeTrack());
  // A moved-from journal has no promised content, so a new object takes its place.
  CurrentJournal() = std::make_unique<ChangeTrack>();
  // Still kept in the store as it was: only a confirmation or a return changes what is kept.
  Unconfirmed().MergeNewer(taken);
  return taken;
}

void LocalStorageManager::ConfirmChanges(const ChangeTrack& sent) {
  GetChangeTrack();  // loaded before the kept form is rewritten
  Unconfirmed().RemoveSettled(sent);
  SaveChangeTrack();
}

void LocalStorageManager::ReturnChanges(const ChangeTrack& unsent) {
  // Merged as older: if 12 comes back for a key that has been journaled as 13 since, 13 stays.
  GetChangeTrack().MergeOlder(unsent);
  Unconfirmed().RemoveSettled(unsent);
  // Comes last because the kept text is built from both sets, and both have just changed.
  SaveChangeTrack();
}

void LocalStorageManager::KeepJournal() {
  // Works on a copy, so that merging does not put changes into the unconfirmed set that were not
  // handed over yet.
  ChangeTrack kept = Unconfirmed();
  kept.MergeNewer(GetChangeTrack());
  try {
    if (kept.Empty()) {
      // With nothing pending the key is removed, and the next start begins with an empty journal.
      if (engine::Preferences().HasKey(JournalKey())) DeleteKey(JournalKey());
      return;
    }
    const auto json = ChangeTrackJson::ToJson(kept, ChangeTrackJson::DateForm::RoundTrip);
    // The replace handler puts a substitute character where text is not valid UTF-8. The strict
    // default would throw, and the whole journal would go unkept because of one string.
    PutText(JournalKey(), json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (const std::exception& e) {
    // The failure stops here, so the writer that called still goes on to save its value.
    engine::Log::Warning("the change journal cannot be kept: {}", e.what());
  }
}

// ---- writers ----

// Each writer changes the store, then the journal and its kept form, and saves once: the value and
// its journal entry reach the file together or not at all.
void LocalStorageManager::SetBoolean(const std::string& key, bool value, bool saveToMemory) {
  // The store holds 1 or 0, the form GetBoolean reads, while the journal keeps a real bool.
  engine::Preferences().SetInt(key, value ? 1 : 0);
  if (saveToMemory) {
    Journal().Booleans[key] = value;
    KeepJournal();
  }
  SaveStore();
}

void LocalStorageManager::SetInt(const std::string& key, std::int32_t value, bool saveToMemory) {
  engine::Preferences().SetInt(key, value);
  if (saveToMemory) {
    Journal().Integers[key] = value;
    KeepJournal();
  }
  SaveStore();
}

void LocalStorageManager::SetLong(const std::string& key, std::int64_t value, bool saveToMemory) {
  // Decimal text carries all 64 bits; GetLong parses it back.
  PutText(key, std::to_string(value));
  if (saveToMemory) {
    Journal().Longs[key] = value;
    KeepJournal();
  }
  SaveStore();
}

void LocalStorageManager::SetDatetime(const std::string& key, const engine::DateTime& value, bool saveToMemory) {
  PutText(key, std::to_string(value.Ticks()));  // the kind is not stored
  if (saveToMemory) {
    // Unlike the store, the journal receives the DateTime itself and not just its ticks.
    Journal().Dates[key] = value;
    KeepJournal();
  }
  SaveStore();
}

void LocalStorageManager::SetString(const std::string& key, const std::string& value, bool saveToMemory) {
  PutText(key, value);
  if (saveToMemory) {
    Journal().Strings[key] = value;
    KeepJournal();
  }
  SaveStore();
}

void LocalStorageManager::StoreFloat(const std::string& key, float value, bool saveToMemory) {
  engine::Preferences().SetFloat(key, value);
  if (saveToMemory) {
    Journal().Floats[key] = value;
    KeepJournal();
  }
  SaveStore();
}

void LocalStorageManager::StoreText(const std::string& key, const std::string& text) {
  PutText(key, text);
  SaveStore();
}

void LocalStorageManager::PutText(const std::string& key, const std::string& text) {
  engine::Preferences().SetString(key, text);
}

// Expects the caller to have put the score's JSON into the store already, unsaved, so that the one
// save here covers value and journal.
void LocalStorageManager::JournalScore(const std::string& key, const Score& value) {
  Journal().Scores[key] = value;
  KeepJournal();
  SaveStore();
}

void LocalStorageManager::SaveStore() { engine::Preferences().Save(); }

void LocalStorageManager::DeleteKey(const std::string& key) { engine::Preferences().DeleteKey(key); }

float LocalStorageManager::NarrowToFloat(long double value) {
  // Out-of-range values become infinities instead of an undefined conversion.
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
    return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

// ---- readers ----

bool LocalStorageManager::HasKey(const std::string& key) {
  try {
    return engine::Preferences().HasKey(key);
  } catch (const std::exception& e) {
    ReadFailed(key, e);
    return false;
  }
}

std::optional<std::string> LocalStorageManager::ReadText(const std::string& key) {
  try {
    auto& store = engine::Preferences();
    if (!store.HasKey(key)) return std::nullopt;
    // Two probes tell a stored text from a value of another kind, which answers the probe itself.
    std::string text = store.GetString(key, "");
    // A stored empty text answers "" to both probes and is returned. A key holding an integer
    // echoes each default, "" and then "\x01", and counts as no text. A stored "\x01" is not
    // mistaken, since the first probe already returns it.
    if (text.empty() && store.GetString(key, "\x01") == "\x01") return std::nullopt;
    return text;
  } catch (const std::exception& e) {
    ReadFailed(key, e);
    return std::nullopt;
  }
}

std::optional<float> LocalStorageManager::ReadFloat(const std::string& key) {
  try {
    auto& store = engine::Preferences();
    if (!store.HasKey(key)) return std::nullopt;
    const float value = store.GetFloat(key, 0.0f);
    // A stored 0 answers 0 to both probes and is kept; 0 followed by 1 means the store only echoed
    // the defaults. A stored 1 passes at the first probe.
    if (value == 0.0f && store.GetFloat(key, 1.0f) == 1.0f) return std::nullopt;  // another kind
    return value;
  } catch (const std::exception& e) {
    ReadFailed(key, e);
    return std::nullopt;
  }
}

bool LocalStorageManager::GetBoolean(const std::string& key, bool defaultValue) {
  try {
    auto& store = engine::Preferences();
    if (!store.HasKey(key)) return defaultValue;
    // An integer other than 1, such as 2, reads as false even when the default is true.
    return store.GetInt(key, defaultValue ? 1 : 0) == 1;  // another kind answers the default
  } catch (const std::exception& e) {
    ReadFailed(key, e);
    return defaultValue;
  }
}

std::int32_t LocalStorageManager::GetInt(const std::string& key, std::int32_t defaultValue) {
  try {
    return engine::Preferences().GetInt(key, defaultValue);
  } catch (const std::exception& e) {
    ReadFailed(key, e);
    return defaultValue;
  }
}

std::int64_t LocalStorageManager::GetLong(const std::string& key, std::int64_t defaultValue) {
  const std::optional<std::string> text = ReadText(key);
  if (!text) return defaultValue;
  // Text that is not a whole 64-bit number is treated like a missing value.
  return ParseDecimal(*text).value_or(defaultValue);
}

engine::DateTime LocalStorageManager::GetDatetime(const std::string& key, const engine::DateTime& defaultValue) {
  const std::optional<std::string> text = ReadText(key);
  if (!text) return defaultValue;
  const std::optional<std::int64_t> ticks = ParseDecimal(*text);
  // Checked before the DateTime is built, so damaged ticks give the default instead of reaching
  // the constructor.
  if (!ticks || *ticks < engine::DateTime::MinTicks || *ticks > engine::DateTime::MaxTicks) return defaultValue;
  return engine::DateTime(*ticks, engine::DateTimeKind::Unspecified);
}

std::string LocalStorageManager::GetString(const std::string& key, const std::string& defaultValue) {
  const std::optional<std::string> text = ReadText(key);
  return text ? *text : defaultValue;  // a stored empty text stays empty
}

void LocalStorageManager::ReportDamaged(const std::string& key, std::int64_t stored) {
  engine::Log::Warning("stored value \"{}\" is damaged ({} is no member); the default answers", key, stored);
}

// ---- daily helpers ----

void LocalStorageManager::DropLapsedDaily(const std::string& key) {
  const engine::DateTime stored = GetDatetime(std::string(DailyKeyPrefix) + key, engine::DateTime());
  const engine::DateTime now = engine::DateTime::Now();
  // Compares calendar days, not elapsed hours: a value from 23:59 has lapsed at 00:01. Months
  // count only within the same year and days only within the same month, so 31 December 2024
  // lapses on 1 January 2025 by its year alone. A day later than today, as after the clock was set
  // back, does not lapse.
  const bool lapsed = stored.Year() < now.Year() || (stored.Year() == now.Year() && stored.Month() < now.Month()) ||
                      (stored.Year() == now.Year() && stored.Month() == now.Month() && stored.Day() < now.Day());
  if (lapsed) DeleteKey(key);  // the day key stays; the store is saved by the next write
}
