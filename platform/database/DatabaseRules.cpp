#include "platform/database/DatabaseRules.h"

#include <array>

namespace platform {

namespace {

enum class Rule { Owner, Content, AppendOnly, Open };

struct RuleRow {
  std::string_view node;
  Rule rule;
};

constexpr std::array kRules{
    RuleRow{"playerProgress", Rule::Owner},      RuleRow{"config", Rule::Content},
    RuleRow{"levelSet", Rule::Content},          RuleRow{"nextLevels", Rule::Content},
    RuleRow{"questions", Rule::Content},         RuleRow{"challengeLevels", Rule::Content},
    RuleRow{"challengeLevels2", Rule::Content},  RuleRow{"allLeaderboards", Rule::Content},
    RuleRow{"allScores", Rule::Content},         RuleRow{"deviceProgress", Rule::Content},
    RuleRow{"reports", Rule::AppendOnly},
};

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
      return path.size() >= 2 && path[1] == uid;
    case Rule::Content:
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
      return path.size() == 2 && !targetExists && !removes;
    case Rule::Open:
      return true;
  }
  return false;
}

}  // namespace platform
