/*
 * Implements the preference store as a locked wrapper around an in-memory value table. Each method
 * takes the mutex for its whole body, so single calls are atomic, but a HasKey followed by a Get
 * is not: another thread may delete the key in between.
 */
#include "engine/core/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.Has(key);
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  std::lock_guard lock(mutex_);
  values_.Erase(key);
}

void MemoryPreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.Clear();
}

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  std::lock_guard lock(mutex_);
  // The lookup yields an optional; when it is empty the caller's default is returned, and nothing
  // is stored.
  return values_.Get<std::int32_t>(key).value_or(defaultValue);
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  return values_.Get<float>(key).value_or(defaultValue);
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  std::lock_guard lock(mutex_);
  // The optional is a local, so its string can be moved out rather than copied.
  if (auto v = values_.Get<std::string>(key)) return std::move(*v);
  return std::string(defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  std::lock_guard lock(mutex_);
  values_.Set(key, value);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
  std::lock_guard lock(mutex_);
  values_.Set(key, value);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  std::lock_guard lock(mutex_);
  // Builds an owned string, so the stored value does not depend on the caller's buffer.
  values_.Set(key, std::string(value));
}

}  // namespace engine
