/*
 * Pins down the expedition table, the list shown to the player, and the records ExpeditionCarousel
 * makes from them. The first tests pass the completed ids in directly; the last one writes them to
 * storage and checks which expedition is then in progress. Expected values are written out as
 * numbers, so a moved row or a shifted threshold shows up here.
 */
#include "game/modes/ChallengesData.h"

#include <gtest/gtest.h>

#include <string>

#include "game/config/GemConfig.h"
#include "game/modes/ExpeditionCarousel.h"
#include "game/modes/ModesTestFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

class ChallengesDataTest : public ModesTestFixture {
 protected:
  // The ids of the first rows of the table, as if the player had completed that many in order; 0
  // gives an empty list.
  static std::vector<int> FirstIds(int count) {
    std::vector<int> ids;
    for (int i = 1; i <= count; ++i) ids.push_back(10000 + i);
    return ids;
  }
};

TEST_F(ChallengesDataTest, TheTableKeepsItsRowsAsListed) {
  const auto& rows = ChallengesData::ChallengeLocations();
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows[0]->LocationId, 10001);
  EXPECT_EQ(rows[0]->Name, "Torres del Paine");
  EXPECT_EQ(rows[99]->BackgroundId, 10100);
  // Index 7 is row 8, one of the rows listed without a name.
  EXPECT_EQ(rows[7]->Name, "");
  EXPECT_EQ(rows[7]->CountryName, "Maldives");
  // The damaged names keep their bytes; what the player sees is the country.
  EXPECT_EQ(rows[59]->Name, "Lietavsk\xEF\xBF\xBD Svinn\xEF\xBF\xBD-Babkov");
  EXPECT_EQ(rows[78]->Name, "Rijeka Crnojevi?a");
  // These are row numbers counted from 1, hence the subtraction. Row 79 is left out because its
  // question mark is not the replacement character.
  for (const int row : {60, 67, 74, 75, 81}) {
    const Location& location = *rows[static_cast<std::size_t>(row - 1)];
    EXPECT_EQ(ChallengesData::DisplayName(location).find("\xEF\xBF\xBD"), std::string::npos) << row;
    EXPECT_FALSE(ChallengesData::DisplayName(location).empty()) << row;
  }
  ASSERT_TRUE(rows[0]->ColorMap);
}

TEST_F(ChallengesDataTest, TheShownListIsTheCompletedRowsInTableOrderThenTheNextOne) {
  const auto ids = [](const std::vector<std::shared_ptr<Location>>& list) {
    std::vector<int> out;
    for (const auto& l : list) out.push_back(l->LocationId);
    return out;
  };
  // No stored list behaves like an empty one: only the first location is shown.
  EXPECT_EQ(ids(ChallengesData::GetChallenges(std::nullopt)), (std::vector<int>{10001}));
  // The ids go in out of order and come back in table order; 10002 follows as the first gap
  // although the later 10003 is done.
  EXPECT_EQ(ids(ChallengesData::GetChallenges(std::vector<int>{10003, 10001})), (std::vector<int>{10001, 10003, 10002}));
  // With nothing left to play no next location is added, so the count stays at 100.
  EXPECT_EQ(ChallengesData::GetChallenges(FirstIds(100)).size(), 100u);
}

TEST_F(ChallengesDataTest, DifficultyGamesAndPriceRiseWithTheCompletedCount) {
  struct Case {
    int completed;
    ChallengeDifficulty difficulty;
    int games, priceFactor;
  };
  // The cases sit on both sides of the difficulty steps, 30 to 31 and 70 to 71. The price factors
  // fit 1 + completed / 3 in whole numbers: 31 / 3 is 10, which gives 11, and 99 / 3 is 33, which
  // gives 34.
  const Case cases[] = {{0, ChallengeDifficulty::Easy, 3, 1},    {3, ChallengeDifficulty::Easy, 3, 2},
                        {30, ChallengeDifficulty::Easy, 3, 11},  {31, ChallengeDifficulty::Medium, 5, 11},
                        {70, ChallengeDifficulty::Medium, 5, 24}, {71, ChallengeDifficulty::Hard, 7, 24},
                        {99, ChallengeDifficulty::Hard, 7, 34}};
  // Index 5 is location 10006, so it counts as won once six or more of the first ids are
  // completed.
  const Location& location = *ChallengesData::ChallengeLocations()[5];
  for (const Case& c : cases) {
    // Names the completed count in a failure message, since the cases share the same checks.
    SCOPED_TRACE(c.completed);
    const Challenge record = ExpeditionCarousel::CreateChallenge(location, FirstIds(c.completed), std::nullopt);
    EXPECT_EQ(record.ChallengeDifficulty, c.difficulty);
    EXPECT_EQ(record.TotalLevelNumber, c.games);
    EXPECT_EQ(record.EntryFee, GemConfig::ExpeditionCost() * c.priceFactor);
    EXPECT_EQ(record.ChallengeId, "10006");
    EXPECT_EQ(record.GoldAmountOrCardId, 10006);
    EXPECT_TRUE(record.IsExpedition);
    EXPECT_EQ(record.IsWon, c.completed >= 6);
    EXPECT_EQ(record.CurrentLevel, 1);
  }
}

TEST_F(ChallengesDataTest, ProgressAndTicketCarryOverOnlyForTheSameLocation) {
  Challenge current;
  current.GoldAmountOrCardId = 10002;
  current.CurrentLevel = 3;
  current.UserHasTicket = true;
  const auto& rows = ChallengesData::ChallengeLocations();
  // The record in progress is for 10002, which is rows[1], so its level and ticket are kept.
  // rows[2] is 10003 and starts at level 1 without a ticket.
  const Challenge same = ExpeditionCarousel::CreateChallenge(*rows[1], std::vector<int>{10001}, current);
  EXPECT_EQ(same.CurrentLevel, 3);
  EXPECT_TRUE(same.UserHasTicket);
  const Challenge other = ExpeditionCarousel::CreateChallenge(*rows[2], std::vector<int>{10001}, current);
  EXPECT_EQ(other.CurrentLevel, 1);
  EXPECT_FALSE(other.UserHasTicket);
}

// The steps build on each other: each one changes the stored state that the one before left, so
// their order matters.
TEST_F(ChallengesDataTest, TheExpeditionInProgressByStoredState) {
  // Nothing stored: the first location afresh.
  auto current = ExpeditionCarousel::GetCurrentExpedition();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->GoldAmountOrCardId, 10001);
  EXPECT_FALSE(current->UserHasTicket);

  // A playable stored record is the one in progress.
  Challenge stored = *current;
  stored.UserHasTicket = true;
  stored.CurrentLevel = 2;
  LS::Set(SKe::CurrentExpedition, std::optional<Challenge>(stored));
  EXPECT_EQ(ExpeditionCarousel::GetCurrentExpedition()->CurrentLevel, 2);

  // Left after a lost game with the video still owed: dropped with its ticket.
  stored.TargetInterCount = 1;
  LS::Set(SKe::CurrentExpedition, std::optional<Challenge>(stored));
  current = ExpeditionCarousel::GetCurrentExpedition();
  EXPECT_EQ(current->CurrentLevel, 1);
  EXPECT_FALSE(current->UserHasTicket);
  // The lookup also removes the record from storage; it does not merely skip it.
  EXPECT_FALSE(LS::Get(SKe::CurrentExpedition));

  // A completed one is dropped too, and the next location comes.
  stored.TargetInterCount = 0;
  // The owed count is back at 0, so here it is the completed list that makes the record drop out.
  LS::Set(SKe::CurrentExpedition, std::optional<Challenge>(stored));
  LS::Set(SKe::CompletedExpeditions, std::optional<std::vector<int>>(std::vector<int>{10001}));
  EXPECT_EQ(ExpeditionCarousel::GetCurrentExpedition()->GoldAmountOrCardId, 10002);

  // All of them completed: there is none to play.
  LS::Set(SKe::CompletedExpeditions, std::optional<std::vector<int>>(FirstIds(100)));
  EXPECT_FALSE(ExpeditionCarousel::GetCurrentExpedition());
}

}  // namespace
