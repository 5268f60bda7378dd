#pragma once
// The tree model of the remote database: one JSON object whose leaves are strings, numbers and
// booleans. The stored form has no nulls, no empty objects and no arrays (an array is stored as an
// object keyed "0", "1", ...; an object keyed exactly "0".."n-1" reads back as an array). Writing
// null or an empty object removes a node, and removing the last child removes the emptied parents.
// Not thread-safe: the tree server guards its store with its lock.
#include "platform/database/DbPath.h"
#include "platform/database/QueryShape.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class TreeStore {
 public:
  using json = nlohmann::json;

  TreeStore() : root_(json::object()) {}

  // The stored node, or nullptr when nothing is stored there.
  const json* Find(const DbPath& path) const;
  // Replaces the node at `path` with an already normalised value (null removes it).
  void Set(const DbPath& path, json normalized);
  // Replaces one top-level node (the server loads the tree one top-level node at a time).
  void SetTopLevel(const std::string& key, json normalized);
  const json& Root() const { return root_; }

  // A client value made storable: every object key validated (DatabaseError InvalidValue), the
  // server-timestamp placeholder {".sv":"timestamp"} replaced by `nowMs`, arrays made objects, nulls
  // and empty objects dropped. Returns null for a value that stores nothing.
  static json Normalize(json value, std::int64_t nowMs);
  // Throws DatabaseError InvalidValue when a value written at `path` would make its top-level node
  // nested deeper than stored JSON may be (SafeJson's cap, which the server enforces on reading).
  // Walks without recursion, so it is safe to call before anything copies or converts the value.
  static void CheckDepth(const DbPath& path, const json& value);
  // The client's view of a stored value (arrays restored).
  static json Render(const json& stored);
  // Children of a stored object in the database's child order (see ChildOrder.h); none for a leaf.
  static std::vector<std::pair<std::string, const json*>> OrderedChildren(const json& node);
  // The children of `node` that the query selects, in query order.
  static std::vector<std::pair<std::string, const json*>> RunQuery(const json& node, const QueryShape& shape);

  static json ServerTimestamp() { return json{{".sv", "timestamp"}}; }

 private:
  json root_;
};

}  // namespace platform
