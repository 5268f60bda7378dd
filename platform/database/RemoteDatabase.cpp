/*
 * Makes references from a shared pointer to this database plus a path, and takes the timestamp
 * placeholder from TreeStore.
 */
#include "platform/database/RemoteDatabase.h"

#include "platform/database/DatabaseReference.h"
#include "platform/database/TreeStore.h"

namespace platform {

// The database must already be owned by a std::shared_ptr, or shared_from_this throws
// std::bad_weak_ptr.
DatabaseReference RemoteDatabase::RootReference() { return DatabaseReference(shared_from_this(), {}); }

DatabaseReference RemoteDatabase::GetReference(std::string_view path) {
  return DatabaseReference(shared_from_this(), ParsePath(path));
}

nlohmann::json RemoteDatabase::ServerTimestamp() { return TreeStore::ServerTimestamp(); }

}  // namespace platform
