#pragma once
// The in-memory table behind both preference backends: key -> one value of one kind, with lookups
// that give the default for a missing key or another kind.
// Concurrency: none of its own; the backends guard it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

class PreferenceValues {
 public:
  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
  template <typename T>
  std::optional<T> Get(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
  }
  void Set(std::string_view key, PreferenceValue value) { values_.insert_or_assign(std::string(key), std::move(value)); }
  bool Erase(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
  }
  void Clear() { values_.clear(); }
  const std::map<std::string, PreferenceValue, std::less<>>& All() const { return values_; }

 private:
  std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace engine
