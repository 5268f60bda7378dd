/*
 * Wraps a shared JSON node and hands out views of its descendants. Navigation walks the stored
 * tree and builds each new snapshot as a pointer into the same data, so a child keeps the whole
 * node alive. Only reading the value renders the stored form into a fresh JSON document.
 */
#include "platform/database/DataSnapshot.h"

#include "platform/database/DbPath.h"
#include "platform/database/TreeStore.h"

namespace platform {

using json = nlohmann::json;

DataSnapshot::DataSnapshot(std::string key, std::shared_ptr<const json> stored,
                           std::shared_ptr<const std::vector<std::string>> order)
    : key_(std::move(key)), stored_(std::move(stored)), order_(std::move(order)) {}

// No node at all and a stored JSON null both count as missing, so callers need not tell them
// apart.
bool DataSnapshot::Exists() const { return stored_ && !stored_->is_null(); }

std::optional<std::string> DataSnapshot::GetRawJsonValue() const {
  if (!Exists()) return std::nullopt;
  return Value().dump();
}

json DataSnapshot::Value() const {
  if (!Exists()) return json();
  return TreeStore::Render(*stored_);
}

bool DataSnapshot::HasChildren() const { return Exists() && stored_->is_object() && !stored_->empty(); }

std::size_t DataSnapshot::ChildrenCount() const { return HasChildren() ? stored_->size() : 0; }

std::vector<DataSnapshot> DataSnapshot::Children() const {
  std::vector<DataSnapshot> out;
  if (!HasChildren()) return out;
  out.reserve(stored_->size());
  if (order_) {
    // Each key listed in the query's order must be present in the node, because at() throws for an
    // absent one.
    for (const auto& key : *order_) {
      // The aliasing constructor shares ownership of the whole node: no subtree is copied.
      out.emplace_back(key, std::shared_ptr<const json>(stored_, &stored_->at(key)));
    }
  } else {
    for (auto& [key, child] : TreeStore::OrderedChildren(*stored_)) {
      out.emplace_back(key, std::shared_ptr<const json>(stored_, child));
    }
  }
  return out;
}

bool DataSnapshot::HasChild(std::string_view path) const { return Child(path).Exists(); }

DataSnapshot DataSnapshot::Child(std::string_view path) const {
  DbPath keys = ParsePath(path);
  // An empty path names this node itself, so the snapshot keeps its own key.
  std::string key = keys.empty() ? key_ : keys.back();
  const json* node = Exists() ? stored_.get() : nullptr;
  for (const auto& k : keys) {
    // A path that leads on below a number or string ends as missing instead of throwing.
    if (node == nullptr || !node->is_object()) {
      node = nullptr;
      break;
    }
    auto it = node->find(k);
    node = it == node->end() ? nullptr : &*it;
  }
  if (node == nullptr) return DataSnapshot(std::move(key), nullptr);
  return DataSnapshot(std::move(key), std::shared_ptr<const json>(stored_, node));
}

}  // namespace platform
