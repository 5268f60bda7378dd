#pragma once
// A storage key seen without its value type: what cloud save needs to walk the whole key table and
// learn each key's value kind, stored keys, language sensitivity, remote flag and default.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>

#include "game/core/Language.h"
#include "game/storage/StorageValueKind.h"

class IStorageKey {
 public:
  virtual ~IStorageKey() = default;

  // The default value, held as its own type (std::any_cast<T> gives it back).
  virtual std::any DefaultValueAsObject() const = 0;
  // The default as a number, for keys of integer or enumeration type (an enumeration by its
  // member's value); none for any other type.
  virtual std::optional<std::int64_t> DefaultValueAsNumber() const = 0;
  // The full stored key for the running language and level.
  virtual std::string Key() const = 0;
  // The value type T.
  virtual std::type_index Type() const = 0;
  virtual bool IsLanguageSensitive() const = 0;
  virtual bool SaveRemote() const = 0;
  // The full stored key for the given language (and the running level).
  virtual std::string KeyByLanguage(::Language language) const = 0;

  // How the value is kept in the store, and so which journal group it enters.
  virtual StorageValueKind ValueKind() const = 0;
  // Drops every listener (the process reset, so no listener outlives its owner between scenes).
  virtual void RemoveAllListeners() = 0;
};
