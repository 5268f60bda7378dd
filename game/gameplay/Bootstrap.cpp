#include "game/gameplay/Bootstrap.h"

#include "engine/core/ProcessState.h"

::GameMode Bootstrap::GameMode = ::GameMode::SinglePlayer;

namespace {
const bool kResetHooked = engine::OnProcessReset([] { Bootstrap::GameMode = ::GameMode::SinglePlayer; });
}  // namespace
