#pragma once
// The calls the navigator made on the test views, in order ("TestScreenView.OnViewOpen", ...), so
// tests and the demo can check the order of a switch. Cleared by the process reset. Main thread only.
#include <string>
#include <vector>

class TestViewJournal {
 public:
  static void Record(std::string entry);
  static const std::vector<std::string>& Entries();
  static void Clear();

 private:
  static std::vector<std::string>& entries();
};
