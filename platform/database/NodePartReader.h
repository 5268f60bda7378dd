#pragma once
// Reads parts of a stored node file without building the rest. Index checks the file once whole (a
// syntax error or nesting deeper than SafeJson's cap makes it damaged, as a whole read would) and
// tells where each child of its top-level object lies in the text; Read builds only the value at a
// path. A large node (every language's level sets) then costs the memory of what a call asks for
// instead of its whole parsed tree, and a read parses one child's bytes instead of the file.
#include "platform/database/DbPath.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class NodePartReader {
 public:
  NodePartReader() = delete;

  // The value at `path` below the document's root (the root itself for an empty path); null when
  // nothing is there or a key on the way names no object. Throws std::runtime_error (or
  // engine::JsonTooDeep) for a damaged document.
  static nlohmann::json Read(std::string_view text, const DbPath& path);

  // Where a value lies in the text: [offset, offset + length).
  struct Span {
    std::size_t offset = 0, length = 0;
  };
  // Checks the whole document (throws as Read does when it is damaged) and answers the span of each
  // child of its top-level object (of a repeated key, the last); none when it is no object.
  static std::map<std::string, Span> Index(std::string_view text);
  // The same spans in a document that is already known to be sound (a span of one that Index
  // checked), without checking it again.
  static std::map<std::string, Span> Children(std::string_view checkedText);
};

}  // namespace platform
