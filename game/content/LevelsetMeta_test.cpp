/*
 * Feeds level-set entries through the JSON reader and separates two kinds of bad entry: those that
 * throw while being read, and those that are read but that IsUsable rejects.
 */
#include "game/content/LevelsetMeta.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using json = nlohmann::json;

TEST(LevelsetMeta, CountsAreWhole32BitNumbersAndBelowOneIsUnusable) {
  struct Case {
    const char* entry;
    std::optional<std::int32_t> levelCount;  // none: the entry is damaged and throws
    bool usable;
  };
  // 2147483648 is one more than the largest 32-bit integer, so it marks the upper edge. The last
  // row has a good LevelCount and a damaged GoldConfig, which shows that one bad count spoils the
  // whole entry.
  const Case cases[] = {
      {R"({"LevelsetName":"a","LevelCount":120,"GoldConfig":2})", 120, true},
      {R"({"LevelsetName":"a","LevelCount":120.0})", 120, true},
      {R"({"LevelsetName":"a","LevelCount":1})", 1, true},
      {R"({"LevelsetName":"a","LevelCount":0})", 0, false},
      {R"({"LevelsetName":"a","LevelCount":-5})", -5, false},
      {R"({"LevelsetName":"a","LevelCount":1e10})", std::nullopt, false},
      {R"({"LevelsetName":"a","LevelCount":-1e10})", std::nullopt, false},
      {R"({"LevelsetName":"a","LevelCount":2147483648})", std::nullopt, false},
      {R"({"LevelsetName":"a","LevelCount":12.5})", std::nullopt, false},
      {R"({"LevelsetName":"a","LevelCount":10,"GoldConfig":1e10})", std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    const json entry = json::parse(c.entry);
    // A damaged entry yields no object, so there is nothing to ask IsUsable about.
    if (!c.levelCount) {
      EXPECT_THROW(entry.get<LevelsetMeta>(), json::exception);
      continue;
    }
    const auto meta = entry.get<LevelsetMeta>();
    EXPECT_EQ(meta.LevelCount, *c.levelCount);
    EXPECT_EQ(meta.IsUsable(), c.usable);
  }
}

}  // namespace
