#include "game/modes/ExpeditionCarousel.h"

#include <algorithm>
#include <string>

#include "game/config/GemConfig.h"
#include "game/modes/ChallengesData.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {
bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
}  // namespace

Challenge ExpeditionCarousel::CreateChallenge(const Location& location, const std::optional<std::vector<int>>& completed,
                                              const std::optional<Challenge>& current) {
  const std::vector<int> done = completed.value_or(std::vector<int>{});
  const int count = static_cast<int>(done.size());
  Challenge challenge;
  challenge.ChallengeId = std::to_string(location.LocationId);
  challenge.GoldAmountOrCardId = location.LocationId;
  if (count <= 30) {
    challenge.ChallengeDifficulty = ChallengeDifficulty::Easy;
    challenge.TotalLevelNumber = 3;
  } else if (count <= 70) {
    challenge.ChallengeDifficulty = ChallengeDifficulty::Medium;
    challenge.TotalLevelNumber = 5;
  } else {
    challenge.ChallengeDifficulty = ChallengeDifficulty::Hard;
    challenge.TotalLevelNumber = 7;
  }
  challenge.EntryFee = GemConfig::ExpeditionCost() * (count / 3 + 1);
  const bool sameLocation = current && current->GoldAmountOrCardId == location.LocationId;
  challenge.CurrentLevel = sameLocation ? current->CurrentLevel : 1;
  challenge.UserHasTicket = sameLocation && current->UserHasTicket;
  challenge.IsWon = Holds(done, location.LocationId);
  challenge.IsExpedition = true;
  challenge.ExpeditionName = ChallengesData::DisplayName(location);
  return challenge;
}

std::optional<Challenge> ExpeditionCarousel::GetCurrentExpedition() {
  const std::vector<int> completed = LS::Get(SKe::CompletedExpeditions).value_or(std::vector<int>{});
  if (const std::optional<Challenge> stored = LS::Get(SKe::CurrentExpedition)) {
    if (stored->TargetInterCount <= 0 && !Holds(completed, stored->GoldAmountOrCardId)) return stored;
    LS::Set(SKe::CurrentExpedition, std::optional<Challenge>());
  }
  std::vector<std::shared_ptr<Location>> byId = ChallengesData::ChallengeLocations();
  std::stable_sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) { return a->LocationId < b->LocationId; });
  for (const auto& location : byId)
    if (!Holds(completed, location->LocationId)) return CreateChallenge(*location, completed, std::nullopt);
  return std::nullopt;
}
