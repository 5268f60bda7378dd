#pragma once
// Reads one part of a stored node file without building the rest: the file is checked whole (a
// syntax error or nesting deeper than SafeJson's cap makes it damaged, as a whole read would), but
// only the value at the asked path is kept. A large node (every language's level sets) then costs
// the memory of what a call asks for instead of its whole parsed tree.
#include "platform/database/DbPath.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace platform {

class NodePartReader {
 public:
  NodePartReader() = delete;

  // The value at `path` below the document's root (the root itself for an empty path); null when
  // nothing is there or a key on the way names no object. Throws std::runtime_error (or
  // engine::JsonTooDeep) for a damaged document.
  static nlohmann::json Read(std::string_view text, const DbPath& path);
};

}  // namespace platform
