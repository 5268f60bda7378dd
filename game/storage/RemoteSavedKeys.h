#pragma once
// The stored names that cloud save carries, each with the journal group it travels in: every key of
// the key table marked saved remotely (a language-sensitive one under each language's name), the
// milestones (Booleans) and the event counters (Integers). A cloud record may hold anything; a
// restore takes only these, so a record can never write the sign-in result, the admin switch or any
// other local-only value.
#include <map>
#include <optional>
#include <string>
#include <string_view>

class RemoteSavedKeys {
 public:
  RemoteSavedKeys() = delete;

  // The group ("Booleans" ... "Scores") the stored name travels in; none for a name cloud save does
  // not carry.
  static std::optional<std::string_view> GroupOf(const std::string& storedName);
  static bool Accepts(std::string_view group, const std::string& storedName);
};
