#include "game/services/BrillianceScoreService.h"

#include "game/storage/Score.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

void BrillianceScoreService::AddBrilliance(std::int32_t points) {
  if (points <= 0) return;
  Score score = LS::Get(SKe::Brilliance).value_or(Score{});
  score.Points += points;
  LS::Set(SKe::Brilliance, std::optional<Score>(score));
}

std::int32_t BrillianceScoreService::Current() {
  const auto score = LS::Get(SKe::Brilliance);
  return score ? score->Points : 0;
}
