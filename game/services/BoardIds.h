#pragma once
// The ids of one kind of score's three boards (this week's, this month's, all time) as the server
// clock names them, and the last ids a score service worked out. Kinds of score share the period
// names and tell their boards apart by a suffix ("" for brilliance). Main thread.
#include <string>

#include "engine/core/DateTime.h"

struct BoardIds {
  std::string allTime;
  std::string monthly;
  std::string weekly;

  static BoardIds At(const engine::DateTime& reading, const std::string& allTimeId, const std::string& suffix);
};

// One kind's ids, kept for the process (cleared with its state) and renewed from the server clock.
class HeldBoardIds {
 public:
  HeldBoardIds(std::string allTimeId, std::string suffix);

  // Works the ids out again from the server clock's reading now, and returns them.
  const BoardIds& Update();
  const BoardIds& Last() const { return ids_; }

 private:
  std::string allTimeId_;
  std::string suffix_;
  BoardIds ids_;
};
