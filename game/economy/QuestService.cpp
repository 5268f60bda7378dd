#include "game/economy/QuestService.h"

#include "engine/core/ProcessState.h"

namespace {
int playedLevels = 0;
const bool kResetHooked = engine::OnProcessReset([] { playedLevels = 0; });
}  // namespace

void QuestService::PlayedLevel() { ++playedLevels; }
int QuestService::PlayedLevels() { return playedLevels; }
