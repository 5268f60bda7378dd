#pragma once
// The remote database's root for the game's repositories, and the check of ids that come from the
// database before they name a node: a single valid key, so a stored id cannot point elsewhere in
// the tree. Any thread.
#include <string_view>

#include "platform/database/DatabaseReference.h"

namespace RemoteRoot {

// Throws std::runtime_error when no remote services are set up.
platform::DatabaseReference Reference();
// One key: not empty, no "/", none of the characters keys refuse.
bool IsNodeKey(std::string_view id);

}  // namespace RemoteRoot
