#pragma once
// What an ordered query asks of a node: the ordering (by key, by a child's value at a relative path,
// or by the child's own value), optional bounds compared with that ordering, and an optional limit
// to the first or the last n children. A plain value, copied into every query object.
#include "platform/database/DbPath.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace platform {

struct QueryShape {
  enum class OrderBy { Key, Child, Value };
  OrderBy orderBy = OrderBy::Key;
  DbPath childPath;  // for OrderBy::Child
  std::optional<nlohmann::json> startAt;
  std::optional<nlohmann::json> endAt;
  std::optional<nlohmann::json> equalTo;
  std::optional<int> limitToFirst;
  std::optional<int> limitToLast;

  bool IsPlainRead() const {
    return orderBy == OrderBy::Key && !startAt && !endAt && !equalTo && !limitToFirst && !limitToLast;
  }
};

}  // namespace platform
