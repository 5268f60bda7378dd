/*
 * Keeps the tree as one JSON object and converts between the values clients send and the form that
 * is stored: nested objects without nulls, arrays or empty containers. A value meant for storing
 * passes CheckDepth and Normalize before Set or SetTopLevel, which do not check it themselves.
 * Lookups and queries hand out pointers into the tree instead of copies, so these hold only until
 * the tree changes. Nothing here locks.
 */
#include "platform/database/TreeStore.h"

#include "platform/database/ChildOrder.h"
#include "platform/database/DatabaseError.h"
#include "engine/core/SafeJson.h"

#include <algorithm>

namespace platform {

using json = nlohmann::json;

// An empty path gives the root. A missing key and a step below a leaf both give nullptr.
const json* TreeStore::Find(const DbPath& path) const {
  const json* node = &root_;
  for (const auto& key : path) {
    if (!node->is_object()) return nullptr;
    auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
  }
  return node;
}

// Expects a normalised value, where null means removal. At the empty path anything but an object
// clears the whole tree.
void TreeStore::Set(const DbPath& path, json normalized) {
  if (path.empty()) {
    root_ = normalized.is_object() ? std::move(normalized) : json::object();
    return;
  }
  if (normalized.is_null()) {
    // Walk down remembering the chain, erase the leaf, then erase parents that became empty.
    std::vector<json*> chain{&root_};
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      json* node = chain.back();
      if (!node->is_object()) return;
      auto it = node->find(path[i]);
      if (it == node->end()) return;
      chain.push_back(&*it);
    }
    if (!chain.back()->is_object()) return;
    chain.back()->erase(path.back());
    // chain[i] sits in chain[i - 1] under path[i - 1]. Removing a/b/c gives the chain root, a, b:
    // an empty b is erased from a, then an empty a from the root. Going from the bottom up keeps
    // the remaining pointers valid, and the root itself stays.
    for (std::size_t i = chain.size() - 1; i > 0; --i) {
      if (!chain[i]->empty()) break;
      chain[i - 1]->erase(path[i - 1]);
    }
    return;
  }
  json* node = &root_;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    if (!node->is_object()) *node = json::object();  // a leaf on the way becomes a branch
    // A missing key is created as null here, which the next step turns into an object.
    node = &(*node)[path[i]];
  }
  if (!node->is_object()) *node = json::object();
  (*node)[path.back()] = std::move(normalized);
}

void TreeStore::SetTopLevel(const std::string& key, json normalized) {
  if (normalized.is_null()) {
    root_.erase(key);
  } else {
    root_[key] = std::move(normalized);
  }
}

// The value hangs below the path, so the path's keys use up part of the cap: three keys leave
// kMaxDepth - 3 levels. Normalize and Render recurse once per level, so this also bounds their use
// of the stack.
void TreeStore::CheckDepth(const DbPath& path, const json& value) {
  const int below = engine::SafeJson::kMaxDepth - static_cast<int>(path.size());
  if (below < 0 || !engine::SafeJson::WithinDepth(value, below)) {
    throw DatabaseError(DatabaseErrorCode::InvalidValue, "The value is nested too deeply.");
  }
}

json TreeStore::Normalize(json value, std::int64_t nowMs) {
  // Taken by value and moved through, so a value parsed for storing (a whole seed node) is
  // normalised without a second copy of every leaf.
  if (value.is_object()) {
    // Only an object with ".sv" as its single key is a server value; beside other keys it goes
    // through the key check like any child.
    if (value.size() == 1 && value.contains(".sv")) {
      if (value[".sv"] == "timestamp") return nowMs;
      throw DatabaseError(DatabaseErrorCode::InvalidValue, "Invalid server value: " + value.dump());
    }
    json out = json::object();
    auto& children = out.get_ref<json::object_t&>();
    for (auto& [key, child] : value.get_ref<json::object_t&>()) {
      if (!IsValidKey(key)) {
        throw DatabaseError(DatabaseErrorCode::InvalidValue, "Invalid key in value: \"" + key + "\"");
      }
      json normal = Normalize(std::move(child), nowMs);
      // Keys arrive in the object's own order, so each goes at the end.
      if (!normal.is_null()) children.emplace_hint(children.end(), key, std::move(normal));
    }
    // An emptied object becomes null, so its parent drops it in turn: {"a": {"b": null}} ends as
    // null.
    return out.empty() ? json() : out;
  }
  if (value.is_array()) {
    json out = json::object();
    for (std::size_t i = 0; i < value.size(); ++i) {
      json child = Normalize(std::move(value[i]), nowMs);
      // Indices survive gaps: [x, null, y] becomes {"0": x, "2": y}. No end hint is possible here,
      // since "10" sorts before "2".
      if (!child.is_null()) out[std::to_string(i)] = std::move(child);
    }
    return out.empty() ? json() : out;
  }
  if (value.is_binary() || value.is_discarded()) {
    throw DatabaseError(DatabaseErrorCode::InvalidValue, "Unsupported value type");
  }
  return value;
}

json TreeStore::Render(const json& stored) {
  if (!stored.is_object()) return stored;
  bool isArray = !stored.empty();
  for (auto it = stored.begin(); isArray && it != stored.end(); ++it) {
    auto index = IntegerKey(it.key());
    // With n distinct keys all in 0 to n - 1, none can be missing, so the lookups below cannot
    // fail. {"0": a, "2": c} stays an object, because 2 is not below its size.
    isArray = index && *index >= 0 && static_cast<std::size_t>(*index) < stored.size();
  }
  if (isArray) {
    json out = json::array();
    for (std::size_t i = 0; i < stored.size(); ++i) out.push_back(Render(stored.at(std::to_string(i))));
    return out;
  }
  json out = json::object();
  for (auto it = stored.begin(); it != stored.end(); ++it) out[it.key()] = Render(it.value());
  return out;
}

// The object itself iterates in byte order, "10" before "2"; the sort puts integer keys in numeric
// order.
std::vector<std::pair<std::string, const json*>> TreeStore::OrderedChildren(const json& node) {
  std::vector<std::pair<std::string, const json*>> children;
  if (!node.is_object()) return children;
  children.reserve(node.size());
  for (auto it = node.begin(); it != node.end(); ++it) children.emplace_back(it.key(), &it.value());
  std::stable_sort(children.begin(), children.end(),
                   [](const auto& a, const auto& b) { return ChildKeyLess(a.first, b.first); });
  return children;
}

namespace {

const json& NullJson() {
  static const json kNull;
  return kNull;
}

// A key is not a json value, so `keyHolder` gives it a place to live; the returned reference may
// point there and lasts no longer than it.
const json& OrderValue(const QueryShape& shape, const std::string& key, const json& child, json& keyHolder) {
  switch (shape.orderBy) {
    case QueryShape::OrderBy::Key:
      keyHolder = key;
      return keyHolder;
    case QueryShape::OrderBy::Value:
      return child;
    case QueryShape::OrderBy::Child: {
      const json* node = &child;
      for (const auto& k : shape.childPath) {
        if (!node->is_object()) return NullJson();
        auto it = node->find(k);
        if (it == node->end()) return NullJson();
        node = &*it;
      }
      return *node;
    }
  }
  return NullJson();
}

// Keys need the child order, where "2" comes before "10". A bound that is not a string falls
// through to the ordinary value order.
int CompareForQuery(const QueryShape& shape, const json& a, const json& b) {
  if (shape.orderBy == QueryShape::OrderBy::Key && a.is_string() && b.is_string()) {
    const auto& x = a.get_ref<const std::string&>();
    const auto& y = b.get_ref<const std::string&>();
    if (x == y) return 0;
    return ChildKeyLess(x, y) ? -1 : 1;
  }
  return CompareQueryValues(a, b);
}

}  // namespace

std::vector<std::pair<std::string, const json*>> TreeStore::RunQuery(const json& node, const QueryShape& shape) {
  struct Entry {
    std::string key;
    const json* value;
    json order;
  };
  std::vector<Entry> entries;
  for (auto& [key, child] : OrderedChildren(node)) {
    json holder;
    // Copied, because `holder` is gone after this iteration while the entry is still to be sorted.
    json order = OrderValue(shape, key, *child, holder);
    if (shape.equalTo && CompareForQuery(shape, order, *shape.equalTo) != 0) continue;
    if (shape.startAt && CompareForQuery(shape, order, *shape.startAt) < 0) continue;
    if (shape.endAt && CompareForQuery(shape, order, *shape.endAt) > 0) continue;
    entries.push_back({key, child, std::move(order)});
  }
  // OrderedChildren already gives the key order, so a stable sort by value breaks ties by key.
  std::stable_sort(entries.begin(), entries.end(),
                   [&](const Entry& a, const Entry& b) { return CompareForQuery(shape, a.order, b.order) < 0; });
  // The limits narrow the window [first, last), limitToFirst before limitToLast: of five entries,
  // first 3 and last 2 leave entries 1 and 2. A negative limit counts as zero and selects nothing.
  std::size_t first = 0, last = entries.size();
  if (shape.limitToFirst && static_cast<std::size_t>(std::max(0, *shape.limitToFirst)) < last) {
    last = static_cast<std::size_t>(std::max(0, *shape.limitToFirst));
  }
  if (shape.limitToLast && static_cast<std::size_t>(std::max(0, *shape.limitToLast)) < last - first) {
    first = last - static_cast<std::size_t>(std::max(0, *shape.limitToLast));
  }
  std::vector<std::pair<std::string, const json*>> out;
  for (std::size_t i = first; i < last; ++i) out.emplace_back(std::move(entries[i].key), entries[i].value);
  return out;
}

}  // namespace platform
