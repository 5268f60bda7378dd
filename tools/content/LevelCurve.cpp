/*
 * Derives a level's wheel and word count from its number alone, and holds built levels against
 * them. Wheel and Words each start from an ordinary level's value and take one off where Easier
 * says so. Check uses Wheel but not Words, and Table only reports what was built. In both, level n
 * sits at index n - 1.
 */
#include "tools/content/LevelCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// The first level of each wheel size.
constexpr std::array<std::pair<int, int>, 7> kWheelFrom = {{{1, 3}, {2, 4}, {25, 5}, {90, 6}, {280, 7}, {700, 8}, {1300, 9}}};

// The ranges of the printed table.
constexpr std::array<std::pair<int, int>, 9> kRanges = {
    {{1, 1}, {2, 10}, {11, 24}, {25, 89}, {90, 279}, {280, 699}, {700, 1299}, {1300, 1999}, {2000, 100000}}};

}  // namespace

// Counts the slots, not their letters: the rows {3, 3} and {4} give 3.
int LevelShape::Slots() const {
  int n = 0;
  for (const auto& line : lines) n += static_cast<int>(line.size());
  return n;
}

namespace LevelCurve {

// A later entry overwrites an earlier one, so kWheelFrom must stay sorted by level. Level 30
// passes the entries 1, 2 and 25 and ends with 5 letters.
int TargetWheel(int n) {
  int wheel = kWheelFrom.front().second;
  for (const auto& [from, letters] : kWheelFrom)
    if (n >= from) wheel = letters;
  return wheel;
}

bool Easier(int n) { return n >= 12 && n % 6 == 0; }

int Wheel(int n) { return std::max(3, TargetWheel(n) - (Easier(n) ? 1 : 0)); }

// The cast cuts the fraction off: level 24 has 4.9 / 5, which adds 0, and level 25 has 5 / 5,
// which adds 1. Level 24 is also an easier one, so it asks for 2 words and level 25 for 4.
int Words(int n) {
  const int words = 3 + static_cast<int>(std::sqrt(static_cast<double>(std::max(1, n))) / 5.0);
  return std::max(2, words - (Easier(n) ? 1 : 0));
}

std::string Check(const std::vector<LevelShape>& levels) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const LevelShape& level = levels[i];
    const int want = Wheel(n);
    if (level.wheel != want)
      return "slot level " + std::to_string(n) + " has a wheel of " + std::to_string(level.wheel) + " letters, the curve " +
             std::to_string(want);
    // Shapes are equal only with the same lengths in the same rows and order; the wheel is not
    // compared.
    if (i > 0 && level.lines == levels[i - 1].lines)
      return "slot levels " + std::to_string(n - 1) + " and " + std::to_string(n) + " have the same shape";
    // The order of the second level set, each pair swapped (2, 1, 4, 3, ...), puts n-3 before n.
    if (n % 2 == 0 && i >= 3 && level.lines == levels[i - 3].lines)
      return "slot levels " + std::to_string(n - 3) + " and " + std::to_string(n) +
             " have the same shape (consecutive with each pair swapped)";
  }
  return {};
}

std::string Table(const std::vector<std::pair<std::string, std::vector<LevelShape>>>& languages) {
  std::size_t count = 0;
  for (const auto& [name, levels] : languages) count = std::max(count, levels.size());
  std::string table = "levels";
  for (const auto& [from, to] : kRanges) {
    // The language with the most levels sets the columns, and the last heading is cut to its
    // count: with 4 levels the range 2-10 is headed "2-4".
    if (from > static_cast<int>(count)) break;
    char range[32];
    std::snprintf(range, sizeof range, "%d-%d", from, std::min(to, static_cast<int>(count)));
    char cell[48];
    std::snprintf(cell, sizeof cell, " | %-10s", range);
    table += cell;
  }
  table += "\n";
  for (const auto& [name, levels] : languages) {
    char head[16];
    std::snprintf(head, sizeof head, "%-6s", name.c_str());
    table += head;
    for (const auto& [from, to] : kRanges) {
      // A language with fewer levels ends its row early, or fills its last cell from the levels it
      // has. Past this test the range holds at least one level, so the division below never has a
      // zero divisor.
      if (from > static_cast<int>(levels.size())) break;
      const int last = std::min(to, static_cast<int>(levels.size()));
      int least = 99, most = 0, words = 0;
      for (int n = from; n <= last; ++n) {
        const LevelShape& l = levels[static_cast<std::size_t>(n - 1)];
        least = std::min(least, l.wheel);
        most = std::max(most, l.wheel);
        words += l.Slots();
      }
      char value[32];
      std::snprintf(value, sizeof value, "%d-%dL %.1f", least, most, static_cast<double>(words) / (last - from + 1));
      char cell[48];
      std::snprintf(cell, sizeof cell, " | %-10s", value);
      table += cell;
    }
    table += "\n";
  }
  return table;
}

}  // namespace LevelCurve
