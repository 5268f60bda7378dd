#include "game/gameplay/IncenseManager.h"

#include "engine/core/ProcessState.h"

bool IncenseManager::IncenseActive = false;

namespace {
const bool kResetHooked = engine::OnProcessReset([] { IncenseManager::IncenseActive = false; });
}  // namespace

bool IncenseManager::ShouldUseIncense() { return false; }
