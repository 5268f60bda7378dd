#include "tools/content/SlotLevelBuilder.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/content/Rng.h"

SlotLevelBuilder::SlotLevelBuilder(const Alphabet& alphabet, const WordIndex& index)
    : alphabet_(alphabet), index_(index) {}

SlotLevel SlotLevelBuilder::Build(int n) const {
  Rng rng(Rng::Seed(std::string("slots/") + std::string(EnumName(alphabet_.language())), static_cast<std::uint64_t>(n)));
  const int maxLength = std::min(kMaxSlotLength, 4 + (n - 1) / 330);
  const int span = 1 + (n - 1) / 500;
  const int minLength = std::max(kShortestUsedSlot, maxLength - span);
  const int perLengthCap = std::min(4, 2 + (n - 1) / 300);
  const int totalCap = std::min(14, 3 + (n - 1) / 120);

  struct Choice {
    int length;
    Code root;
    int slots;
  };
  std::vector<Choice> choices;
  for (int length = minLength; length <= maxLength; ++length) {
    const auto& classes = index_.ClassesOfLength(static_cast<std::size_t>(length));
    if (classes.empty()) continue;
    // Any class big enough for the wanted number of slots (or the biggest there are).
    const std::size_t threshold = std::min<std::size_t>(perLengthCap, classes.front().size());
    std::size_t eligible = 0;
    while (eligible < classes.size() && classes[eligible].size() >= threshold) ++eligible;
    // Prefer a class with a common word, and that word as the root.
    std::vector<std::size_t> preferred;
    for (std::size_t i = 0; i < eligible; ++i)
      if (std::any_of(classes[i].begin(), classes[i].end(), [&](int w) { return index_.IsCommon(w); }))
        preferred.push_back(i);
    const auto& cls = preferred.empty() ? classes[rng.Below(eligible)] : classes[preferred[rng.Below(preferred.size())]];
    std::vector<int> roots;
    for (int w : cls)
      if (index_.IsCommon(w)) roots.push_back(w);
    if (roots.empty()) roots = cls;
    choices.push_back({length, index_.Words()[roots[rng.Below(roots.size())]],
                       static_cast<int>(std::min<std::size_t>(perLengthCap, cls.size()))});
  }
  if (choices.empty()) throw std::runtime_error("the dictionary has no word for a slot level");

  auto rowsOf = [](const Choice& c) {
    const int perRow = std::max(1, (kMaxRowWidth + 1) / (c.length + 1));
    return (c.slots + perRow - 1) / perRow;
  };
  auto total = [&](auto f) {
    int t = 0;
    for (const auto& c : choices) t += f(c);
    return t;
  };
  // Trim the longest lengths' slot counts first until the level fits.
  while (total([](const Choice& c) { return c.slots; }) > totalCap || total(rowsOf) > kMaxRows) {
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
    const int perRow = std::max(1, (kMaxRowWidth + 1) / (c.length + 1));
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
