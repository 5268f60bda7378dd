/*
 * Reads a slot level from JSON and judges whether it can be played. The two steps are separate:
 * FromJson rejects only text that does not parse or has wrong types, through the exceptions that
 * from_json and its helpers throw. A level that was read may still lack words or rows, so
 * UnusableReason has to be asked before a board is built from it.
 */
#include "game/content/UltraLevel.h"

#include "engine/core/SafeJson.h"

#include <algorithm>
#include <climits>
#include <set>

#include <nlohmann/json.hpp>

#include "game/content/LetterText.h"

namespace {

// A missing or null member leaves out as it was, so the level keeps its default; a member of the
// wrong type throws.
template <class T>
void ReadIfPresent(const nlohmann::json& j, const char* name, T& out) {
  if (auto it = j.find(name); it != j.end() && !it->is_null()) it->get_to(out);
}

// A whole number that fits 32 bits; anything else (a fraction, a number out of range, another
// type) makes the level unreadable instead of going through an undefined conversion.
std::int32_t ReadInt32(const nlohmann::json& j) {
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    // Unsigned values are compared as unsigned, because 2^64 - 1 read as a signed 64-bit number
    // would be -1 and pass the range test.
    if (j.is_number_unsigned() ? j.get<std::uint64_t>() <= INT32_MAX : (v >= INT32_MIN && v <= INT32_MAX))
      return static_cast<std::int32_t>(v);
  }
  throw nlohmann::json::type_error::create(302, "a slot length is a 32-bit whole number", &j);
}

// 10^(L-1), the smallest L-digit number.
std::int64_t SmallestKeyOfLength(int length) {
  std::int64_t v = 1;
  for (int i = 1; i < length; ++i) v *= 10;
  return v;
}

}  // namespace

// Members are filled one after another, so an exception can leave level partly read; FromJson then
// drops its local copy.
void from_json(const nlohmann::json& j, UltraLevel& level) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a slot level is an object", &j);
  ReadIfPresent(j, "SolvedWords", level.SolvedWords);
  ReadIfPresent(j, "RootWords", level.RootWords);
  if (auto it = j.find("Structure"); it != j.end() && !it->is_null()) {
    if (!it->is_object()) throw nlohmann::json::type_error::create(302, "Structure is an object", &*it);
    LevelStructure structure;
    if (auto lines = it->find("Lines"); lines != it->end() && !lines->is_null()) {
      for (const auto& line : lines->get_ref<const nlohmann::json::array_t&>()) {
        LevelLine row;
        // A null row is kept as a row without lengths instead of being dropped, so UnusableReason
        // can report it.
        if (!line.is_null()) {
          if (!line.is_object()) throw nlohmann::json::type_error::create(302, "a row is an object", &line);
          if (auto lengths = line.find("WordLengths"); lengths != line.end() && !lengths->is_null()) {
            // Created before the loop, so an empty array gives an empty list and stays distinct
            // from a missing member.
            row.WordLengths.emplace();
            for (const auto& length : lengths->get_ref<const nlohmann::json::array_t&>())
              row.WordLengths->push_back(ReadInt32(length));
          }
        }
        structure.Lines.push_back(std::move(row));
      }
    }
    if (auto max = it->find("MaxWordLength"); max != it->end() && !max->is_null()) structure.MaxWordLength = ReadInt32(*max);
    level.Structure = std::move(structure);
  }
}

std::optional<UltraLevel> UltraLevel::FromJson(std::string_view text) {
  try {
    UltraLevel level;
    from_json(engine::SafeJson::Parse(text), level);
    return level;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> UltraLevel::UnusableReason() const {
  if (!Structure) return "no structure";
  if (RootWords.empty()) return "no root words";
  if (Structure->Lines.empty()) return "no rows";
  if (Structure->Lines.size() > static_cast<std::size_t>(kMaxRows)) return "more rows than the board holds";
  std::set<std::size_t> rootLengths;
  for (const std::string& root : RootWords) {
    try {
      rootLengths.insert(LetterText::Length(root));
    } catch (const std::invalid_argument&) {
      return "a root word that is not UTF-8 text";
    }
  }
  // All rows are checked before the sort, because its comparison reads the first length of each
  // row.
  for (const LevelLine& line : Structure->Lines)
    if (!line.WordLengths || line.WordLengths->empty()) return "a row without lengths";
  // Rows are numbered in the order of their first length (the order the board lays them out in).
  std::vector<const LevelLine*> rows;
  // Pointers are sorted, which leaves the stored order of the level untouched. The stable sort
  // keeps rows with equal first lengths in that order, so their numbers do not vary.
  for (const LevelLine& line : Structure->Lines) rows.push_back(&line);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const LevelLine* a, const LevelLine* b) { return a->WordLengths->front() < b->WordLengths->front(); });
  for (std::size_t row = 0; row < rows.size(); ++row) {
    std::int64_t column = 0;
    for (std::int32_t length : *rows[row]->WordLengths) {
      if (length < kMinSlotLength || length > kMaxSlotLength)
        return "a slot of " + std::to_string(length) + " letters";
      if (!rootLengths.contains(static_cast<std::size_t>(length)))
        return "no root word of " + std::to_string(length) + " letters";
      if (column > kMaxSlotColumn) return "a slot starting in column " + std::to_string(column);
      // The key 10^(L-1) + 10*row + column must stay below 10^L, which leaves 9 * 10^(L-1) for row
      // and column. For 2 letters, row 8 and column 9 give 89 and the key 99, which fits; row 9
      // and column 0 give 90 and would need the key 100.
      if (10 * static_cast<std::int64_t>(row) + column >= 9 * SmallestKeyOfLength(length))
        return "a slot of " + std::to_string(length) + " letters in row " + std::to_string(row) +
               " has no key of its length";
      // One column stays free between slots: lengths 3, 4 and 2 start in columns 0, 4 and 9, and a
      // fourth slot would start in 12 and be refused.
      column += length + 1;
    }
  }
  return std::nullopt;
}
