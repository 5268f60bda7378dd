#pragma once
// Every persistent value of the game reaches the preference store through here, with one fixed
// encoding per kind of value (see StorageValueKind): the stored form is a file format that later
// versions must read back unchanged. Every write saves the store at once; a write asked to be
// journaled also enters the change journal that cloud save drains with FlushChanges. Reads never fail:
// a missing or damaged value answers the caller's default. Game code goes through LS and the typed
// keys; cloud save calls this class directly.
//
// The journal outlives the run: it is kept in the store under StorageRawKeys::ChangeJournal, written
// in the same save as the value that entered it, together with every change handed to cloud save and
// not yet confirmed (ConfirmChanges) or given back (ReturnChanges). A run killed mid-upload finds
// all of it in its journal at the next start.
//
// Main thread only; nothing is locked.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/SafeJson.h"
#include "game/storage/Score.h"
#include "game/storage/ChangeTrack.h"
#include "game/storage/StorageRawKeys.h"
#include "game/storage/StorageValueKind.h"

class LocalStorageManager {
 public:
  LocalStorageManager() = delete;

  // Writes `value` with the encoding of its kind, saves the store, and journals it when asked.
  template <class T>
  static void Set(const std::string& key, const T& value, bool saveToMemory);
  // The stored value read with the encoding of T (chosen by T, not by what the store holds), or
  // `defaultValue` when the key is missing or its value is damaged.
  template <class T>
  static T Get(const std::string& key, const T& defaultValue);

  // Writers by kind: store, save, and journal when `saveToMemory`.
  static void SetBoolean(const std::string& key, bool value, bool saveToMemory);
  static void SetInt(const std::string& key, std::int32_t value, bool saveToMemory);
  static void SetLong(const std::string& key, std::int64_t value, bool saveToMemory);
  static void SetDatetime(const std::string& key, const engine::DateTime& value, bool saveToMemory);
  static void SetString(const std::string& key, const std::string& value, bool saveToMemory);
  template <class T>
  static void SetFloating(const std::string& key, T value, bool saveToMemory);
  // JSON text, or "" for an empty optional. Only a Score is ever journaled.
  template <class T>
  static void SetObject(const std::string& key, const T& value, bool saveToMemory);

  // Readers by kind.
  static bool GetBoolean(const std::string& key, bool defaultValue);  // true only for a stored 1
  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
  static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
  static engine::DateTime GetDatetime(const std::string& key, const engine::DateTime& defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  template <class T>
  static T GetFloating(const std::string& key, T defaultValue);
  // The stored number as a T; a number without a member is damaged: logged, and the default answers.
  template <class T>
  static T GetEnum(const std::string& key, T defaultValue);
  // A JSON null reads as an empty optional, not as the default.
  template <class T>
  static T GetObject(const std::string& key, const T& defaultValue);

  // The current journal; at the first use in a run, the one kept in the store (or an empty one).
  // After changing it in place, SaveChangeTrack keeps the change.
  static ::ChangeTrack& GetChangeTrack();
  static void SetChangeTrack(::ChangeTrack changeTrack);
  static void SaveChangeTrack();
  // Hands over the current journal and starts a new empty one; later writes enter only the new one.
  // The handed-over changes stay kept in the store until confirmed or given back.
  static ::ChangeTrack FlushChanges();
  // The cloud holds these: they are no longer kept (an entry written again since keeps its value).
  static void ConfirmChanges(const ::ChangeTrack& sent);
  // These did not reach the cloud: back into the journal, under any value written since.
  static void ReturnChanges(const ::ChangeTrack& unsent);

  // Lists of simple values (text, numbers, booleans) kept as one string joined with '|', without
  // escaping. Never journaled. An element that does not convert throws to the caller.
  template <class T>
  static std::vector<T> GetList(const std::string& key);
  // An empty list deletes the key. The store is saved in every case.
  template <class T>
  static void SaveList(const std::string& key, const std::vector<T>& current);
  template <class T>
  static void AddToList(const std::string& key, const T& value);
  template <class T>
  static void ExtenList(const std::string& key, const std::vector<T>& value);

  // A value that lapses when the local calendar day changes; its day is kept under
  // "DAY_OF____" + key. Never journaled.
  template <class T>
  static T GetDaily(const std::string& key, const T& defaultValue);
  template <class T>
  static void SetDaily(const std::string& key, const T& value);

  static constexpr std::string_view DailyKeyPrefix = StorageRawKeys::DailyPrefix;

 private:
  static void StoreFloat(const std::string& key, float value, bool saveToMemory);
  static void StoreText(const std::string& key, const std::string& text);
  // Changes the store without saving it (the caller saves, so value and journal go together).
  static void PutText(const std::string& key, const std::string& text);
  static void JournalScore(const std::string& key, const Score& value);
  // Writes the journal and the unconfirmed changes into the store (not saved).
  static void KeepJournal();
  // The stored text, or none when the key is missing, holds another kind, or the store failed.
  static std::optional<std::string> ReadText(const std::string& key);
  static std::optional<float> ReadFloat(const std::string& key);
  static bool HasKey(const std::string& key);
  static void ReportDamaged(const std::string& key, std::int64_t stored);
  static void DeleteKey(const std::string& key);
  static void SaveStore();
  static float NarrowToFloat(long double value);
  // Deletes `key` when its day lies before today (the store is not saved).
  static void DropLapsedDaily(const std::string& key);

  template <class T>
  static T ListItemFromText(const std::string& text);
  template <class T>
  static std::string ListItemText(const T& value);
};

// ---- implementation of the templates ----

template <class T>
void LocalStorageManager::Set(const std::string& key, const T& value, bool saveToMemory) {
  static_assert(!std::is_array_v<T> && !std::is_pointer_v<T>, "store text as std::string");
  constexpr StorageValueKind kind = StorageValueKindOf<T>();
  if constexpr (kind == StorageValueKind::Floating) SetFloating(key, value, saveToMemory);
  else if constexpr (kind == StorageValueKind::String) SetString(key, value, saveToMemory);
  else if constexpr (kind == StorageValueKind::Date) SetDatetime(key, value, saveToMemory);
  else if constexpr (kind == StorageValueKind::Boolean) SetBoolean(key, value, saveToMemory);
  else if constexpr (kind == StorageValueKind::Long) SetLong(key, static_cast<std::int64_t>(value), saveToMemory);
  else if constexpr (kind == StorageValueKind::Integer) SetInt(key, value, saveToMemory);
  else if constexpr (kind == StorageValueKind::Enumeration) SetInt(key, static_cast<std::int32_t>(value), saveToMemory);
  else SetObject(key, value, saveToMemory);
}

template <class T>
T LocalStorageManager::Get(const std::string& key, const T& defaultValue) {
  constexpr StorageValueKind kind = StorageValueKindOf<T>();
  if constexpr (kind == StorageValueKind::Enumeration) return GetEnum(key, defaultValue);
  else if constexpr (kind == StorageValueKind::Boolean) return GetBoolean(key, defaultValue);
  else if constexpr (kind == StorageValueKind::Integer) return GetInt(key, defaultValue);
  else if constexpr (kind == StorageValueKind::Long)
    return static_cast<T>(GetLong(key, static_cast<std::int64_t>(defaultValue)));
  else if constexpr (kind == StorageValueKind::Floating) return GetFloating(key, defaultValue);
  else if constexpr (kind == StorageValueKind::Date) return GetDatetime(key, defaultValue);
  else if constexpr (kind == StorageValueKind::String) return GetString(key, defaultValue);
  else return GetObject(key, defaultValue);
}

template <class T>
void LocalStorageManager::SetFloating(const std::string& key, T value, bool saveToMemory) {
  StoreFloat(key, NarrowToFloat(static_cast<long double>(value)), saveToMemory);
}

template <class T>
void LocalStorageManager::SetObject(const std::string& key, const T& value, bool saveToMemory) {
  if constexpr (IsStdOptional<T>::value) {
    static_assert(StorageValueKindOf<typename T::value_type>() == StorageValueKind::Object,
                  "optional values are kept only for records, lists and maps");
    if (!value) {
      StoreText(key, "");  // none: stored as the empty text and never journaled
      return;
    }
    SetObject(key, *value, saveToMemory);
  } else {
    const nlohmann::ordered_json json = value;
    if constexpr (std::is_base_of_v<Score, T>) {
      if (saveToMemory) {
        PutText(key, json.dump());
        JournalScore(key, value);  // saves the value and the journal together
        return;
      }
    }
    StoreText(key, json.dump());
  }
}

template <class T>
T LocalStorageManager::GetFloating(const std::string& key, T defaultValue) {
  const std::optional<float> stored = ReadFloat(key);
  return stored ? static_cast<T>(*stored) : defaultValue;
}

template <class T>
T LocalStorageManager::GetEnum(const std::string& key, T defaultValue) {
  using Underlying = std::underlying_type_t<T>;
  const std::int32_t stored = GetInt(key, static_cast<std::int32_t>(defaultValue));
  bool known = std::in_range<Underlying>(stored);
  // Every stored enumeration names its members (EnumName answers "" for a value without one).
  if constexpr (requires(T value) { EnumName(value); }) {
    known = known && !EnumName(static_cast<T>(stored)).empty();
  }
  if (!known) {
    ReportDamaged(key, stored);
    return defaultValue;
  }
  return static_cast<T>(stored);
}

template <class T>
T LocalStorageManager::GetObject(const std::string& key, const T& defaultValue) {
  const std::optional<std::string> text = ReadText(key);
  if (!text || text->empty()) return defaultValue;
  try {
    const auto json = engine::SafeJson::Parse<nlohmann::ordered_json>(*text);
    if constexpr (IsStdOptional<T>::value) {
      if (json.is_null()) return T{};
      return T{json.template get<typename T::value_type>()};
    } else {
      return json.template get<T>();
    }
  } catch (const std::exception&) {
    return defaultValue;  // damaged text: the default, not reported
  }
}

template <class T>
T LocalStorageManager::ListItemFromText(const std::string& text) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<U, bool>) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    throw std::invalid_argument("not a boolean: \"" + text + "\"");
  } else {
    static_assert(std::is_arithmetic_v<U>, "lists hold text, numbers or booleans");
    U value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end)
      throw std::invalid_argument("not a number: \"" + text + "\"");
    return value;
  }
}

template <class T>
std::string LocalStorageManager::ListItemText(const T& value) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, std::string>) {
    return value;
  } else if constexpr (std::is_same_v<U, bool>) {
    return value ? "True" : "False";
  } else {
    static_assert(std::is_arithmetic_v<U>, "lists hold text, numbers or booleans");
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  }
}

template <class T>
std::vector<T> LocalStorageManager::GetList(const std::string& key) {
  std::vector<T> list;
  if (!HasKey(key)) return list;
  const std::string text = ReadText(key).value_or("");
  std::size_t start = 0;
  while (true) {
    const std::size_t bar = text.find('|', start);
    list.push_back(ListItemFromText<T>(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start)));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return list;
}

template <class T>
void LocalStorageManager::SaveList(const std::string& key, const std::vector<T>& current) {
  if (current.empty()) {
    DeleteKey(key);
    SaveStore();
    return;
  }
  std::string text;
  for (std::size_t i = 0; i < current.size(); ++i) {
    if (i) text += '|';
    text += ListItemText(current[i]);
  }
  StoreText(key, text);
}

template <class T>
void LocalStorageManager::AddToList(const std::string& key, const T& value) {
  std::vector<T> list = GetList<T>(key);
  list.push_back(value);
  SaveList(key, list);
}

template <class T>
void LocalStorageManager::ExtenList(const std::string& key, const std::vector<T>& value) {
  std::vector<T> list = GetList<T>(key);
  list.insert(list.end(), value.begin(), value.end());
  SaveList(key, list);
}

template <class T>
T LocalStorageManager::GetDaily(const std::string& key, const T& defaultValue) {
  DropLapsedDaily(key);
  return Get(key, defaultValue);
}

template <class T>
void LocalStorageManager::SetDaily(const std::string& key, const T& value) {
  Set(key, value, false);
  Set(std::string(DailyKeyPrefix) + key, engine::DateTime::Now(), false);
}
