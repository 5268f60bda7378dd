/*
 * Tests finished levels by replaying them and returns the first problem found as text. For a slot
 * level, the JSON rows are turned back into numeric slot keys, then the slots are filled in key
 * order. A pack level is decoded from its bytes and its words are laid on a map of cells. Both
 * kinds turn words into Code through the given Alphabet and look them up in the WordIndex, so the
 * index must hold codes of that same alphabet. Later steps rely on earlier ones having returned,
 * and nothing is kept between calls.
 */
#include "tools/content/ContentChecker.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numeric>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/ResourcePack.h"
#include "game/content/LetterText.h"
#include "game/content/LevelCodec.h"

namespace ContentChecker {

namespace {

// Bad UTF-8 reported as std::invalid_argument and letters the alphabet cannot encode both end as
// nullopt, so callers have one failure to test.
std::optional<Code> Encode(const Alphabet& alphabet, const std::string& utf8) {
  try {
    return alphabet.Encode(LetterText::ToCodePoints(utf8));
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

// Counts letters as a multiset: each letter of the level can be used once per word. With the
// letters S and A, ASS fails, because its second S takes the count from 0 to -1. The casts keep a
// negative char from indexing before the array.
bool MadeFrom(const Code& word, const Code& letters) {
  std::array<int, 256> count{};
  for (char c : letters) ++count[static_cast<unsigned char>(c)];
  for (char c : word)
    if (--count[static_cast<unsigned char>(c)] < 0) return false;
  return true;
}

}  // namespace

std::string CheckSlotLevel(const std::string& json, const Alphabet& alphabet, const WordIndex& index) {
  try {
    const auto j = nlohmann::json::parse(json);
    std::vector<Code> roots;
    for (const auto& r : j.at("RootWords")) {
      auto code = Encode(alphabet, r.get<std::string>());
      if (!code || !index.Contains(*code)) return "root word " + r.get<std::string>() + " is not in the dictionary";
      roots.push_back(*code);
    }
    if (roots.empty()) return "no root words";
    // Only the order among roots of equal length matters below: the stable sort keeps their JSON
    // order, so the first one listed is the one used for that length.
    std::stable_sort(roots.begin(), roots.end(), [](const Code& a, const Code& b) { return a.size() < b.size(); });
    std::vector<std::vector<int>> lines;
    for (const auto& line : j.at("Structure").at("Lines")) lines.push_back(line.at("WordLengths").get<std::vector<int>>());
    if (lines.empty()) return "no rows";
    for (const auto& line : lines)
      if (line.empty()) return "a row without slots";
    // A row's position after this sort becomes its row number in the keys, so it has to happen
    // before they are computed. Reading front() relies on the check for empty rows above.
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });

    std::vector<std::pair<long, int>> slots;  // key value, length
    std::set<long> keys;
    std::map<int, int> perLength;
    for (std::size_t r = 0; r < lines.size(); ++r) {
      int c = 0;
      for (int length : lines[r]) {
        if (length < 2 || length > 9) return "slot length " + std::to_string(length) + " outside 2 to 9";
        long power = 1;
        for (int i = 1; i < length; ++i) power *= 10;
        // The power of ten sets the digit count, the row adds tens and c is the starting column.
        // Row 1 with lengths 3,3 gives 110 and 114, as c moves on by the length plus one for a
        // gap.
        const long key = power + 10 * static_cast<long>(r) + c;
        // The row and column can push a key over its power of ten: a slot of length 2 in row 9
        // gets 10 + 90 = 100, which has three digits.
        if (std::to_string(key).size() != static_cast<std::size_t>(length))
          return "slot key " + std::to_string(key) + " does not have " + std::to_string(length) + " digits";
        if (!keys.insert(key).second) return "slot key " + std::to_string(key) + " appears twice";
        slots.emplace_back(key, length);
        ++perLength[length];
        c += length + 1;
      }
    }
    for (const auto& [length, count] : perLength) {
      // Finds the root all slots of this length share; having several slots of one length does not
      // bring further roots into play.
      const auto root = std::find_if(roots.begin(), roots.end(), [&](const Code& w) { return w.size() == static_cast<std::size_t>(length); });
      if (root == roots.end()) return "no root word of length " + std::to_string(length);
      if (static_cast<std::size_t>(count) > index.Anagrams(*root).size())
        return std::to_string(count) + " slots of length " + std::to_string(length) + " but fewer words from " +
               alphabet.Utf8(*root);
    }
    std::sort(slots.begin(), slots.end());
    std::set<Code> used;
    for (const auto& [key, length] : slots) {
      const Code& root = *std::find_if(roots.begin(), roots.end(), [&](const Code& w) { return w.size() == static_cast<std::size_t>(length); });
      bool filled = false;
      for (int w : index.Anagrams(root)) {
        // The insert both tests and claims a word, so a word taken by an earlier slot is passed
        // over and the next anagram is tried.
        if (used.insert(index.Words()[w]).second) {
          filled = true;
          break;
        }
      }
      if (!filled) return "slot " + std::to_string(key) + " cannot be filled";
    }
    return {};
  } catch (const std::exception& e) {
    // Malformed JSON, a key missing for at() and a value of the wrong type all throw, and end here
    // as a problem text instead of stopping the caller.
    return std::string("slot level does not parse: ") + e.what();
  }
}

std::string CheckSlotPack(const std::filesystem::path& file, int count, const Alphabet& alphabet, const WordIndex& index) {
  const auto pack = engine::ResourcePack::Open(file);
  if (!pack) return "the pack " + file.string() + " does not open";
  const std::vector<std::string> names = pack->Names();
  if (names.size() != static_cast<std::size_t>(count))
    return "the pack holds " + std::to_string(names.size()) + " levels, not " + std::to_string(count);
  for (int n = 1; n <= count; ++n) {
    const std::string name = std::to_string(n) + ".json";
    // The size check above keeps n - 1 inside names. Comparing by position catches wrong order as
    // well as wrong names.
    if (names[static_cast<std::size_t>(n - 1)] != name) return "the pack's entry " + std::to_string(n) + " is " + names[static_cast<std::size_t>(n - 1)];
    const auto bytes = pack->Read(name);
    if (!bytes) return "slot level " + std::to_string(n) + " cannot be read from the pack";
    const std::string problem = CheckSlotLevel(std::string(bytes->begin(), bytes->end()), alphabet, index);
    if (!problem.empty()) return "slot level " + std::to_string(n) + ": " + problem;
  }
  return "";
}

std::string CheckPackLevel(std::span<const std::uint8_t> bytes, const Alphabet& alphabet, const WordIndex& index) {
  const auto decoded = LevelCodec::Decode(alphabet.language(), bytes);
  if (!decoded) return "does not decode: " + decoded.error;
  const Level& level = *decoded.level;
  const auto letters = alphabet.Encode(level.letters);
  if (!letters) return "level letters outside the table";

  std::map<std::pair<int, int>, char32_t> cells;
  std::vector<std::vector<std::pair<int, int>>> placed;
  std::set<std::string> seen;
  for (const Word& word : level.words) {
    if (!seen.insert(word.Value).second) return "word " + word.Value + " appears twice";
    // These tests come before the IsPlaced check so that they cover the unplaced words too.
    const auto code = Encode(alphabet, word.Value);
    if (!code || !index.Contains(*code)) return "word " + word.Value + " is not in the dictionary";
    if (!MadeFrom(*code, *letters)) return "word " + word.Value + " is not made from the level letters";
    if (!word.IsPlaced()) continue;
    // Code points, not bytes, so that a letter of several UTF-8 bytes takes one cell.
    const std::u32string value = LetterText::ToCodePoints(word.Value);
    std::vector<std::pair<int, int>> own;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const int x = word.X + (word.Direction == Direction::Horizontal ? static_cast<int>(i) : 0);
      const int y = word.Y + (word.Direction == Direction::Vertical ? static_cast<int>(i) : 0);
      // When the cell is already taken, emplace keeps the earlier letter and returns it for
      // comparison; equal letters are a valid crossing.
      const auto [it, fresh] = cells.emplace(std::pair{x, y}, value[i]);
      if (!fresh && it->second != value[i]) return "two letters in one cell at " + std::to_string(x) + "," + std::to_string(y);
      own.emplace_back(x, y);
    }
    placed.push_back(std::move(own));
  }
  if (placed.empty()) return "no placed word";
  // Connected: every placed word reaches the first through words sharing cells.
  std::vector<int> parent(placed.size());
  std::iota(parent.begin(), parent.end(), 0);
  // Union-find: follows parents to the group's representative and shortens the path on the way
  // back.
  std::function<int(int)> find = [&](int i) { return parent[i] == i ? i : parent[i] = find(parent[i]); };
  std::map<std::pair<int, int>, int> owner;
  for (int w = 0; w < static_cast<int>(placed.size()); ++w)
    for (const auto& cell : placed[w]) {
      const auto [it, fresh] = owner.emplace(cell, w);
      // The owner of a cell stays the first word that covered it, and later words there join that
      // word's group. Words that merely lie side by side share no cell and are not joined.
      if (!fresh) parent[find(w)] = find(it->second);
    }
  for (int w = 1; w < static_cast<int>(placed.size()); ++w)
    if (find(w) != find(0)) return "the board is not connected";
  return {};
}

}  // namespace ContentChecker
