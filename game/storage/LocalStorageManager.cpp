#include "game/storage/LocalStorageManager.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/ProcessState.h"

namespace {
std::unique_ptr<ChangeTrack>& CurrentJournal() {
  static std::unique_ptr<ChangeTrack> changeTrack;  // absent until first needed
  return changeTrack;
}

[[maybe_unused]] const bool registered = engine::OnProcessReset([] { CurrentJournal().reset(); });

ChangeTrack& Journal() { return LocalStorageManager::GetChangeTrack(); }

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
  if (!journal) journal = std::make_unique<ChangeTrack>();
  return *journal;
}

void LocalStorageManager::SetChangeTrack(ChangeTrack changeTrack) {
  CurrentJournal() = std::make_unique<ChangeTrack>(std::move(changeTrack));
}

ChangeTrack LocalStorageManager::FlushChanges() {
  ChangeTrack taken = std::move(GetChangeTrack());
  CurrentJournal() = std::make_unique<ChangeTrack>();
  return taken;
}

// ---- writers ----

void LocalStorageManager::SetBoolean(const std::string& key, bool value, bool saveToMemory) {
  engine::Preferences().SetInt(key, value ? 1 : 0);
  SaveStore();
  if (saveToMemory) Journal().Booleans[key] = value;
}

void LocalStorageManager::SetInt(const std::string& key, std::int32_t value, bool saveToMemory) {
  engine::Preferences().SetInt(key, value);
  SaveStore();
  if (saveToMemory) Journal().Integers[key] = value;
}

void LocalStorageManager::SetLong(const std::string& key, std::int64_t value, bool saveToMemory) {
  StoreText(key, std::to_string(value));
  if (saveToMemory) Journal().Longs[key] = value;
}

void LocalStorageManager::SetDatetime(const std::string& key, const engine::DateTime& value, bool saveToMemory) {
  StoreText(key, std::to_string(value.Ticks()));  // the kind is not stored
  if (saveToMemory) Journal().Dates[key] = value;
}

void LocalStorageManager::SetString(const std::string& key, const std::string& value, bool saveToMemory) {
  StoreText(key, value);
  if (saveToMemory) Journal().Strings[key] = value;
}

void LocalStorageManager::StoreFloat(const std::string& key, float value, bool saveToMemory) {
  engine::Preferences().SetFloat(key, value);
  SaveStore();
  if (saveToMemory) Journal().Floats[key] = value;
}

void LocalStorageManager::StoreText(const std::string& key, const std::string& text) {
  engine::Preferences().SetString(key, text);
  SaveStore();
}

void LocalStorageManager::JournalScore(const std::string& key, const Score& value) { Journal().Scores[key] = value; }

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
  return ParseDecimal(*text).value_or(defaultValue);
}

engine::DateTime LocalStorageManager::GetDatetime(const std::string& key, const engine::DateTime& defaultValue) {
  const std::optional<std::string> text = ReadText(key);
  if (!text) return defaultValue;
  const std::optional<std::int64_t> ticks = ParseDecimal(*text);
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
  const bool lapsed = stored.Year() < now.Year() || (stored.Year() == now.Year() && stored.Month() < now.Month()) ||
                      (stored.Year() == now.Year() && stored.Month() == now.Month() && stored.Day() < now.Day());
  if (lapsed) DeleteKey(key);  // the day key stays; the store is saved by the next write
}
