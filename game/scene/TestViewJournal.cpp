/*
 * Keeps the journal in one function-local list that recording, reading and clearing all reach
 * through entries().
 */
#include "game/scene/TestViewJournal.h"

#include "engine/core/ProcessState.h"

std::vector<std::string>& TestViewJournal::entries() {
  static std::vector<std::string> list;
  // The static initialiser runs once, so repeated calls register a single reset hook.
  static const bool hooked = engine::OnProcessReset([] { entries().clear(); });
  (void)hooked;
  return list;
}

void TestViewJournal::Record(std::string entry) { entries().push_back(std::move(entry)); }
const std::vector<std::string>& TestViewJournal::Entries() { return entries(); }
void TestViewJournal::Clear() { entries().clear(); }
