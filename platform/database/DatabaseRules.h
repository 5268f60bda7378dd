#pragma once
// Who may read and write which path, in one table keyed by the first key of the path:
//   "playerProgress/{uid}"          read and write only by the signed-in user with that id
//   content nodes ("config", ...)    read by any signed-in user, written by no client
//   "allScores/{lang}/{board}/{uid}" the whole record written only by that user; read by any
//   "allLeaderboards/{lang}/{board}/topPlayers/{uid}"  the same for a board list's own entry
//   "reports"                        append only: a write must create a new child "reports/{id}"
//                                    with a value; no read, no overwrite, no removal
//   every other top-level node       read and write by any signed-in user
//   the root itself                  neither (it holds every player's progress)
// A client that is not signed in (empty uid) may do nothing. Pure functions, any thread.
#include "platform/database/DbPath.h"

#include <string_view>

namespace platform {

class DatabaseRules {
 public:
  static bool CanRead(const DbPath& path, std::string_view uid);
  // `targetExists`: something is stored at `path` now; `removes`: the write stores nothing.
  static bool CanWrite(const DbPath& path, std::string_view uid, bool targetExists, bool removes);
  static bool IsContentNode(std::string_view topLevelKey);
};

}  // namespace platform
