#pragma once
// Paths of the remote tree database: "a/b/c" split into validated keys. A key is non-empty, holds
// none of . # $ [ ] / and no control character, and is at most 768 bytes; a path may start or end
// with one "/", and "" or "/" is the root. Keys are kept as given (UTF-8 bytes).
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using DbPath = std::vector<std::string>;

bool IsValidKey(std::string_view key);
// Throws DatabaseError (InvalidPath) naming the offending path.
DbPath ParsePath(std::string_view path);
std::string JoinPath(const DbPath& path);

}  // namespace platform
