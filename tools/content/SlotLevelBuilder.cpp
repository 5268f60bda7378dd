#include "tools/content/SlotLevelBuilder.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

// How many slots of a length fit one row.
int PerRow(int length) { return std::max(1, (SlotLevelBuilder::kMaxRowWidth + 1) / (length + 1)); }

// Candidates drawn for a root: the least used of them is taken.
constexpr int kRootDraws = 40;
// Plans tried for a level whose shape would repeat the last level's.
constexpr int kShapeTries = 64;

}  // namespace

LevelShape SlotLevel::Shape() const {
  LevelShape shape;
  shape.lines = lines;
  for (const auto& line : lines)
    for (int l : line) shape.wheel = std::max(shape.wheel, l);
  return shape;
}

SlotLevelBuilder::SlotLevelBuilder(const Alphabet& alphabet, const WordIndex& index)
    : alphabet_(alphabet), index_(index) {}

SlotLevel SlotLevelBuilder::Build(int n, SlotHistory* history) const {
  Rng rng(Rng::Seed(std::string("slots/") + std::string(EnumName(alphabet_.language())), static_cast<std::uint64_t>(n)));
  auto repeats = [&](const SlotLevel& l) {
    if (!history || history->recentLines.empty()) return false;
    const auto& recent = history->recentLines;
    if (l.lines == recent.back()) return true;
    return n % 2 == 0 && recent.size() == 3 && l.lines == recent.front();
  };
  SlotLevel level = Attempt(n, rng, history, false);
  for (int t = 1; t < kShapeTries && repeats(level); ++t) level = Attempt(n, rng, history, true);
  if (history) {
    history->recentLines.push_back(level.lines);
    if (history->recentLines.size() > 3) history->recentLines.erase(history->recentLines.begin());
    for (const auto& r : level.rootWords) ++history->rootUses[r];
  }
  return level;
}

SlotLevel SlotLevelBuilder::Attempt(int n, Rng& rng, const SlotHistory* history, bool retry) const {
  // The curve's wheel, or the longest root the dictionary has when it has none that long.
  int wheel = std::min(kMaxSlotLength, LevelCurve::Wheel(n));
  while (wheel > kShortestUsedSlot && index_.ClassesOfLength(static_cast<std::size_t>(wheel)).empty()) --wheel;
  // The words asked for vary by one around the curve; early levels keep to it unless their shape
  // would repeat the last one's.
  int words = LevelCurve::Words(n);
  if (n > 10 || retry) words = std::max(2, words + rng.Between(-1, 1));
  // How many lengths the level mixes: one or two at first, up to four later.
  const int maxSpan = std::max(1, std::min(wheel - kShortestUsedSlot + 1, 2 + n / 250));
  int span = n <= 2 ? maxSpan : 1 + static_cast<int>(rng.Below(static_cast<std::size_t>(maxSpan)));
  if (span == 1 && words > 2 && rng.Below(2) == 0) span = std::min(maxSpan, 2);

  // Slots per length: the wheel's own length gets one (sometimes two), the others share the rest,
  // shorter lengths more often.
  std::vector<int> counts(static_cast<std::size_t>(span), 0);  // [0] is the wheel's length
  counts[0] = span == 1 ? words : (words >= (retry ? 3 : 5) && rng.Below(3) == 0 ? 2 : 1);
  for (int left = words - counts[0]; left > 0; --left) {
    int weights = 0;
    for (int k = 1; k < span; ++k) weights += k;
    int pick = static_cast<int>(rng.Below(static_cast<std::size_t>(weights)));
    int k = 1;
    while (pick >= k) pick -= k++;
    ++counts[static_cast<std::size_t>(k)];
  }

  struct Choice {
    int length;
    Code root;
    int slots;
  };
  std::vector<Choice> choices;
  for (int k = span - 1; k >= 0; --k) {
    const int length = wheel - k;
    const int wanted = counts[static_cast<std::size_t>(k)];
    if (wanted == 0) continue;
    const auto& classes = index_.ClassesOfLength(static_cast<std::size_t>(length));
    if (classes.empty()) continue;
    // Any class big enough for the wanted number of slots (or the biggest there are).
    const std::size_t threshold = std::min<std::size_t>(static_cast<std::size_t>(wanted), classes.front().size());
    const std::size_t eligible = static_cast<std::size_t>(
        std::partition_point(classes.begin(), classes.end(), [&](const auto& c) { return c.size() >= threshold; }) -
        classes.begin());
    // Draw candidates, preferring a class with a common word for each slot and a root used less
    // before.
    auto score = [&](std::size_t i, int& root) {
      const auto& cls = classes[i];
      std::vector<int> common;
      for (int w : cls)
        if (index_.IsCommon(w)) common.push_back(w);
      const auto& pool = common.empty() ? cls : common;
      root = pool[rng.Below(pool.size())];
      int uses = 0;
      if (history) {
        const auto it = history->rootUses.find(index_.Words()[root]);
        if (it != history->rootUses.end()) uses = it->second;
      }
      // Every common word short of the slots' number weighs more than any number of uses.
      const int missing = std::max(0, std::min(wanted, static_cast<int>(cls.size())) - static_cast<int>(common.size()));
      return missing * 1'000'000 + uses;
    };
    int bestRoot = -1, bestScore = 0;
    std::size_t bestClass = 0;
    for (int d = 0; d < kRootDraws; ++d) {
      const std::size_t i = rng.Below(eligible);
      int root = 0;
      const int s = score(i, root);
      if (bestRoot < 0 || s < bestScore) {
        bestRoot = root;
        bestScore = s;
        bestClass = i;
      }
      if (s == 0) break;
    }
    choices.push_back({length, index_.Words()[bestRoot],
                       static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(wanted), classes[bestClass].size()))});
  }
  if (choices.empty()) throw std::runtime_error("the dictionary has no word for a slot level");
  // A level of one slot when the next shorter length could add one.
  if (choices.size() == 1 && choices[0].slots == 1 && choices[0].length > kShortestUsedSlot) {
    const int length = choices[0].length - 1;
    const auto& classes = index_.ClassesOfLength(static_cast<std::size_t>(length));
    if (!classes.empty()) {
      const auto& cls = classes[rng.Below(classes.size())];
      choices.insert(choices.begin(), {length, index_.Words()[cls[rng.Below(cls.size())]], 1});
    }
  }

  auto rowsOf = [](const Choice& c) { return (c.slots + PerRow(c.length) - 1) / PerRow(c.length); };
  auto total = [&](auto f) {
    int t = 0;
    for (const auto& c : choices) t += f(c);
    return t;
  };
  // Trim the longest lengths' slot counts first until the level fits.
  while (total([](const Choice& c) { return c.slots; }) > kMaxSlots || total(rowsOf) > kMaxRows) {
    auto it = std::find_if(choices.rbegin(), choices.rend(), [](const Choice& c) { return c.slots > 1; });
    if (it == choices.rend()) {
      choices.erase(choices.begin());  // only single slots left: drop the shortest length
      continue;
    }
    --it->slots;
  }

  SlotLevel level;
  for (const auto& c : choices) {
    level.rootWords.push_back(c.root);
    const int perRow = PerRow(c.length);
    for (int left = c.slots; left > 0; left -= perRow)
      level.lines.emplace_back(static_cast<std::size_t>(std::min(left, perRow)), c.length);
  }
  return level;
}

std::string SlotLevelBuilder::ToJson(const SlotLevel& level) const {
  nlohmann::ordered_json roots = nlohmann::ordered_json::array();
  for (const auto& r : level.rootWords) roots.push_back(alphabet_.Utf8(r));
  nlohmann::ordered_json lines = nlohmann::ordered_json::array();
  int maxLength = 0;
  for (const auto& line : level.lines) {
    lines.push_back({{"WordLengths", line}});
    for (int l : line) maxLength = std::max(maxLength, l);
  }
  nlohmann::ordered_json j;
  j["SolvedWords"] = nlohmann::ordered_json::array();
  j["RootWords"] = roots;
  j["Structure"] = {{"Lines", lines}, {"MaxWordLength", maxLength}};
  return j.dump();
}
