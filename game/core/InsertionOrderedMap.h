#pragma once
// A hash map that keeps its entries in the order of first insertion: iteration visits them in that
// order, and giving a present key a new value keeps its place. Lookup is one hash probe. Entries are
// never removed one by one (the game's puzzle maps only grow or are replaced whole). With text keys its
// JSON form is an object whose members keep the entry order (with nlohmann::ordered_json).
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <class K, class V, class Hash = std::hash<K>>
class InsertionOrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;
  using iterator = typename std::vector<value_type>::iterator;

  InsertionOrderedMap() = default;
  InsertionOrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [k, v] : entries) InsertOrAssign(k, v);
  }

  // Sets the key's value; a new key goes to the end, a present one keeps its place.
  V& InsertOrAssign(const K& key, V value) {
    if (auto it = index_.find(key); it != index_.end()) {
      entries_[it->second].second = std::move(value);
      return entries_[it->second].second;
    }
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }
  // The key's value, created (default value, at the end) when missing.
  V& operator[](const K& key) {
    if (auto it = index_.find(key); it != index_.end()) return entries_[it->second].second;
    return InsertOrAssign(key, V{});
  }

  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V& At(const K& key) const {
    if (const V* v = Find(key)) return *v;
    throw std::out_of_range("InsertionOrderedMap: no such key");
  }
  bool Contains(const K& key) const { return index_.contains(key); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  // Values may be changed in place; keys must not be.
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

  std::vector<K> Keys() const {
    std::vector<K> keys;
    keys.reserve(entries_.size());
    for (const auto& entry : entries_) keys.push_back(entry.first);
    return keys;
  }

  friend bool operator==(const InsertionOrderedMap& a, const InsertionOrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<K, std::size_t, Hash> index_;
};

template <class Json, class V>
void to_json(Json& j, const InsertionOrderedMap<std::string, V>& map) {
  j = Json::object();
  for (const auto& [key, value] : map) j[key] = value;
}

// Throws for a value that is not an object, or a member of the wrong type.
template <class Json, class V>
void from_json(const Json& j, InsertionOrderedMap<std::string, V>& map) {
  if (!j.is_object()) throw std::invalid_argument("an ordered map is a JSON object");
  map.clear();
  for (auto it = j.begin(); it != j.end(); ++it) map.InsertOrAssign(it.key(), it.value().template get<V>());
}
