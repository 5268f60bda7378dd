#pragma once
// What a read of the remote database gives: one node at one moment (or the children a query
// selected). Missing nodes exist() as false and read as null. Children come in the database's child
// order (integer-like keys numerically, then the others by byte order), or in query order for a
// query's snapshot. An immutable value: copies share the data, and any thread may read it.
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DataSnapshot {
 public:
  using json = nlohmann::json;

  DataSnapshot() = default;
  // `stored` is the node in stored form (null when missing); `order`, when given, the query's order
  // of its children.
  DataSnapshot(std::string key, std::shared_ptr<const json> stored,
               std::shared_ptr<const std::vector<std::string>> order = nullptr);

  bool Exists() const;
  // The node's key (empty for the root).
  const std::string& Key() const { return key_; }
  // The node as JSON text; none when it does not exist.
  std::optional<std::string> GetRawJsonValue() const;
  // The node as JSON (null when missing); arrays stored as "0".."n-1" come back as arrays.
  json Value() const;
  // The value converted with nlohmann's conversions; throws json::exception when it does not fit.
  template <typename T>
  T GetValue() const {
    return Value().get<T>();
  }

  bool HasChildren() const;
  std::size_t ChildrenCount() const;
  std::vector<DataSnapshot> Children() const;
  bool HasChild(std::string_view path) const;
  // The snapshot of a descendant ("a/b"); a missing one does not exist. Throws DatabaseError for an
  // invalid path.
  DataSnapshot Child(std::string_view path) const;

 private:
  std::string key_;
  std::shared_ptr<const json> stored_;
  std::shared_ptr<const std::vector<std::string>> order_;
};

}  // namespace platform
