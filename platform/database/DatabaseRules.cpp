/*
 * Decides access from the path's shape and the user id alone, without looking at stored data. The
 * first key selects a rule from a fixed table, and the read and write checks each switch on that
 * rule. The one fact about the stored tree that matters, whether the target exists, is passed in
 * by the caller.
 */
#include "platform/database/DatabaseRules.h"

#include <array>

namespace platform {

namespace {

enum class Rule { Owner, Content, AppendOnly, OwnScore, OwnTopEntry, Open };

struct RuleRow {
  std::string_view node;
  Rule rule;
};

constexpr std::array kRules{
    RuleRow{"playerProgress", Rule::Owner},      RuleRow{"config", Rule::Content},
    RuleRow{"levelSet", Rule::Content},          RuleRow{"nextLevels", Rule::Content},
    RuleRow{"questions", Rule::Content},         RuleRow{"challengeLevels", Rule::Content},
    RuleRow{"challengeLevels2", Rule::Content},  RuleRow{"allLeaderboards", Rule::OwnTopEntry},
    RuleRow{"allScores", Rule::OwnScore},        RuleRow{"deviceProgress", Rule::Content},
    RuleRow{"reports", Rule::AppendOnly},
};

// A linear search by exact, case-sensitive name. A name missing from the table gets the Open rule,
// so a new top-level node that needs limits must be given a row.
Rule RuleOf(std::string_view topLevelKey) {
  for (const auto& row : kRules) {
    if (row.node == topLevelKey) return row.rule;
  }
  return Rule::Open;
}

}  // namespace

bool DatabaseRules::IsContentNode(std::string_view topLevelKey) { return RuleOf(topLevelKey) == Rule::Content; }

bool DatabaseRules::CanRead(const DbPath& path, std::string_view uid) {
  if (uid.empty() || path.empty()) return false;
  switch (RuleOf(path[0])) {
    case Rule::Owner:
      // The bare "playerProgress" node is refused even to a signed-in user, since it spans
      // everybody's records; "playerProgress/u1" and anything below it is open to u1.
      return path.size() >= 2 && path[1] == uid;
    case Rule::Content:
    case Rule::OwnScore:
    case Rule::OwnTopEntry:
    case Rule::Open:
      return true;
    case Rule::AppendOnly:
      return false;
  }
  return false;
}

bool DatabaseRules::CanWrite(const DbPath& path, std::string_view uid, bool targetExists, bool removes) {
  if (uid.empty() || path.empty()) return false;
  switch (RuleOf(path[0])) {
    case Rule::Owner:
      return path.size() >= 2 && path[1] == uid;
    case Rule::Content:
      return false;
    case Rule::AppendOnly:
      // For a new report, "reports/r1" passes; "reports/r1/text" has three keys and is refused, as
      // is a second write to r1.
      return path.size() == 2 && !targetExists && !removes;
    case Rule::OwnScore:
      // "allScores/{language}/{board}/{uid}": the whole record of one's own total, nothing inside it
      // (its rank is the server's) and nobody else's.
      return path.size() == 4 && path[3] == uid;
    case Rule::OwnTopEntry:
      // "allLeaderboards/{language}/{board}/topPlayers/{uid}": one's own entry of a board's list.
      return path.size() == 5 && path[3] == "topPlayers" && path[4] == uid;
    case Rule::Open:
      return true;
  }
  // Reached only by a value outside the enum, and then refuses.
  return false;
}

}  // namespace platform
