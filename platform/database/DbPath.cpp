/*
 * Converts between path text and lists of keys, checking each key while splitting. Splitting and
 * joining are inverse except for an outer slash, which is dropped: "/a/b/" joins back as "a/b".
 */
#include "platform/database/DbPath.h"

#include "platform/database/DatabaseError.h"

namespace platform {

bool IsValidKey(std::string_view key) {
  if (key.empty() || key.size() > 768) return false;
  for (char c : key) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would fail the control
    // character test without this cast.
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) return false;
    switch (c) {
      case '.': case '#': case '$': case '[': case ']': case '/':
        return false;
      default:
        break;
    }
  }
  return true;
}

DbPath ParsePath(std::string_view path) {
  std::string_view rest = path;
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  DbPath keys;
  if (rest.empty()) return keys;
  while (true) {
    auto slash = rest.find('/');
    // With no slash left, find gives npos and substr takes the whole rest. In "x//y" the second
    // key is empty, so the path is refused.
    std::string_view key = rest.substr(0, slash);
    if (!IsValidKey(key)) {
      throw DatabaseError(DatabaseErrorCode::InvalidPath,
                          "Invalid path \"" + std::string(path) +
                              "\": keys must be non-empty and must not contain '.', '#', '$', '[' or ']'");
    }
    keys.emplace_back(key);
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  return keys;
}

std::string JoinPath(const DbPath& path) {
  std::string out;
  for (const auto& key : path) {
    if (!out.empty()) out += '/';
    out += key;
  }
  return out;
}

}  // namespace platform
