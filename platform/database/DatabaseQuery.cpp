/*
 * Builds a query step by step and runs it against the database. Each builder copies the query,
 * changes one part of its shape and returns the copy, so a partly built query can be the base of
 * several others. Nothing is checked against the data until the final read passes path and shape
 * on.
 */
#include "platform/database/DatabaseQuery.h"

#include "platform/database/RemoteDatabase.h"

#include <stdexcept>

namespace platform {

DatabaseQuery::DatabaseQuery(std::shared_ptr<RemoteDatabase> database, DbPath path, QueryShape shape)
    : database_(std::move(database)), path_(std::move(path)), shape_(std::move(shape)) {}

RemoteDatabase& DatabaseQuery::Database() const {
  // A default-constructed query has no database; using it throws here at once, in the caller, and
  // not through a task.
  if (!database_) throw std::logic_error("use of an empty database reference");
  return *database_;
}

DatabaseQuery DatabaseQuery::OrderByChild(std::string_view childPath) const {
  DatabaseQuery q = *this;
  q.shape_.orderBy = QueryShape::OrderBy::Child;
  q.shape_.childPath = ParsePath(childPath);
  return q;
}

DatabaseQuery DatabaseQuery::OrderByKey() const {
  DatabaseQuery q = *this;
  q.shape_.orderBy = QueryShape::OrderBy::Key;
  // Drops the path left by an earlier OrderByChild, which would otherwise stay in the shape beside
  // the new ordering.
  q.shape_.childPath.clear();
  return q;
}

DatabaseQuery DatabaseQuery::OrderByValue() const {
  DatabaseQuery q = *this;
  q.shape_.orderBy = QueryShape::OrderBy::Value;
  q.shape_.childPath.clear();
  return q;
}

DatabaseQuery DatabaseQuery::StartAt(json value) const {
  DatabaseQuery q = *this;
  q.shape_.startAt = std::move(value);
  return q;
}

DatabaseQuery DatabaseQuery::EndAt(json value) const {
  DatabaseQuery q = *this;
  q.shape_.endAt = std::move(value);
  return q;
}

DatabaseQuery DatabaseQuery::EqualTo(json value) const {
  DatabaseQuery q = *this;
  // The bounds are separate fields, so setting this one leaves an earlier StartAt or EndAt in
  // place.
  q.shape_.equalTo = std::move(value);
  return q;
}

DatabaseQuery DatabaseQuery::LimitToFirst(int count) const {
  DatabaseQuery q = *this;
  q.shape_.limitToFirst = count;
  return q;
}

DatabaseQuery DatabaseQuery::LimitToLast(int count) const {
  DatabaseQuery q = *this;
  q.shape_.limitToLast = count;
  return q;
}

engine::Task<DataSnapshot> DatabaseQuery::GetValueAsync() const { return Database().Read(path_, shape_); }

}  // namespace platform
