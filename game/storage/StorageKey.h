#pragma once
// One persistent value of the game: its value type, the base of its stored key, its default, whether
// it is kept once per language (and per level), whether cloud save carries it, and the listeners
// that hear every write through LS.
//
// Stored key: Name, then "_" and the language's enumerator name when language-sensitive, then "_"
// and the level in decimal when level-sensitive. Listeners run in the order they were added, a
// listener added twice runs twice, and they run over a snapshot: a listener may add or remove
// listeners (itself included) while the key notifies.
#include <functional>
#include <type_traits>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "game/core/AS.h"
#include "game/storage/IStorageKey.h"

// The language part of a stored key: the enumerator name, or the number for a damaged value.
std::string StorageKeyLanguagePart(::Language language);

template <class T>
class StorageKey : public IStorageKey {
 public:
  using ValueType = T;
  using Listener = std::function<void(const T&)>;

  StorageKey() = default;

  std::any DefaultValueAsObject() const override { return std::any(DefaultValue()); }
  std::optional<std::int64_t> DefaultValueAsNumber() const override {
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>))
      return static_cast<std::int64_t>(DefaultValue());
    else
      return std::nullopt;
  }
  std::string Key() const override { return KeyByLanguageLevel(AS::Language, AS::Level); }
  std::type_index Type() const override { return typeid(T); }
  bool IsLanguageSensitive() const override { return isLanguageSensitive; }
  bool SaveRemote() const override { return saveRemote; }
  std::string KeyByLanguage(::Language language) const override { return KeyByLanguageLevel(language, AS::Level); }
  StorageValueKind ValueKind() const override { return StorageValueKindOf<T>(); }
  void RemoveAllListeners() override { valueListeners.RemoveAll(); }

  virtual T DefaultValue() const { return defaultValue; }
  virtual void SetDefaultValue(T value) { defaultValue = std::move(value); }

  // The stored key for the given language and level (each used only when the key is sensitive to it).
  std::string KeyByLanguageLevel(::Language language, int level) const {
    std::string key = name;
    if (isLanguageSensitive) key += "_" + StorageKeyLanguagePart(language);
    if (isLevelSensitive) key += "_" + std::to_string(level);
    return key;
  }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  void SetIsLanguageSensitive(bool value) { isLanguageSensitive = value; }
  bool IsLevelSensitive() const { return isLevelSensitive; }
  void SetIsLevelSensitive(bool value) { isLevelSensitive = value; }
  void SetSaveRemote(bool value) { saveRemote = value; }

  // Listener registration; the handle removes it again (removing twice, or an unknown handle, does
  // nothing).
  engine::EventHandle AddValueListener(Listener listener) { return valueListeners.Add(std::move(listener)); }
  void RemoveValueListener(engine::EventHandle handle) { valueListeners.Remove(handle); }
  std::size_t ValueListenerCount() const { return valueListeners.Count(); }

  // Calls every listener with the new value. A listener that throws stops the others and the
  // exception reaches the caller.
  void InvokeListeners(const T& newValue) const { valueListeners.Invoke(newValue); }

 private:
  engine::Event<const T&> valueListeners;
  std::string name;
  bool isLanguageSensitive = false;
  bool isLevelSensitive = false;
  T defaultValue{};
  bool saveRemote = false;
};
