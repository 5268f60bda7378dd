/*
 * Defines the static fields with zero or empty start values and registers, during static
 * initialisation, a reset callback that puts each one back to that value.
 */
#include "game/setup/AC.h"

#include "engine/core/ProcessState.h"

std::int32_t AC::ApplicationVersion = 0;
std::string AC::UserId;
std::string AC::PersistentDataPath;
std::string AC::StreamingDataPath;
std::string AC::AssetsPath;
std::int32_t AC::InstallationVersion = 0;

namespace {
const bool kResetHooked = engine::OnProcessReset([] {
  AC::ApplicationVersion = 0;
  AC::UserId.clear();
  AC::PersistentDataPath.clear();
  AC::StreamingDataPath.clear();
  AC::AssetsPath.clear();
  AC::InstallationVersion = 0;
});
}  // namespace
