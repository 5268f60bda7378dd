/*
 * Serves a small database and checks which keys GetLevelset returns for an intact and for a partly
 * unreadable set, and what GetLevel gives for a missing level.
 */
#include "game/content/LevelsetRepository.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/DownloadsTestFixture_test.h"

namespace {

using json = nlohmann::json;
using LevelsetRepositoryTest = DownloadsTestFixture;

TEST_F(LevelsetRepositoryTest, AWholeSetHoldsItsLevelsOnlyAndStopsAtAnUnreadableOne) {
  const json level{{"RootWords", json::array({"CAT"})}};
  // "classic" mixes two levels with the "count" and "meta" children that must be left out.
  // "broken" has a text in place of level 2, followed by a good level 3.
  StartServer({{"levelSet",
                {{"EN",
                  {{"meta", json::array({json{{"LevelsetName", "classic"}}})},
                   {"classic", {{"1", level}, {"2", level}, {"count", 2}, {"meta", json::array({1})}}},
                   {"broken", {{"1", level}, {"2", "not a level"}, {"3", level}}}}}}}});
  const LevelsetRepository repository;
  const auto keys = [](const std::map<std::string, UltraLevel>& levels) {
    std::vector<std::string> out;
    for (const auto& [key, _] : levels) out.push_back(key);
    return out;
  };
  EXPECT_EQ(keys(Pump(repository.GetLevelset(Language::EN, "classic")).Result()), (std::vector<std::string>{"1", "2"}));
  // Level 3 is readable, so its absence shows that the walk stops at level 2 rather than skipping
  // it.
  EXPECT_EQ(keys(Pump(repository.GetLevelset(Language::EN, "broken")).Result()), (std::vector<std::string>{"1"}));
  EXPECT_TRUE(app.log().Contains("could not be read"));
  EXPECT_EQ(Pump(repository.GetLevel(Language::EN, "classic", 9)).Result(), std::nullopt);
}

}  // namespace
