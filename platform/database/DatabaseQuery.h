#pragma once
// An ordered read of a node's children: OrderByChild / OrderByKey / OrderByValue, bounds
// StartAt / EndAt / EqualTo (compared with the ordering's value) and LimitToFirst / LimitToLast.
// Each builder returns a new query; GetValueAsync reads once and gives a snapshot whose children
// are in query order. A value type; copies are independent and usable from any thread.
#include "engine/core/Task.h"
#include "platform/database/DataSnapshot.h"
#include "platform/database/DbPath.h"
#include "platform/database/QueryShape.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace platform {

class RemoteDatabase;

class DatabaseQuery {
 public:
  using json = nlohmann::json;

  DatabaseQuery() = default;
  DatabaseQuery(std::shared_ptr<RemoteDatabase> database, DbPath path, QueryShape shape = {});

  // Throws DatabaseError (InvalidPath) for an invalid child path.
  DatabaseQuery OrderByChild(std::string_view childPath) const;
  DatabaseQuery OrderByKey() const;
  DatabaseQuery OrderByValue() const;
  DatabaseQuery StartAt(json value) const;
  DatabaseQuery EndAt(json value) const;
  DatabaseQuery EqualTo(json value) const;
  DatabaseQuery LimitToFirst(int count) const;
  DatabaseQuery LimitToLast(int count) const;

  engine::Task<DataSnapshot> GetValueAsync() const;

  const DbPath& PathKeys() const { return path_; }
  const QueryShape& Shape() const { return shape_; }

 protected:
  RemoteDatabase& Database() const;
  std::shared_ptr<RemoteDatabase> database_;
  DbPath path_;
  QueryShape shape_;
};

}  // namespace platform
