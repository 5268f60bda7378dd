/*
 * Awaits the configuration fetch and maps its yes or no to Success or Error.
 */
#include "game/setup/InitializeRemoteConfig.h"

#include "game/config/RemoteConfig.h"

engine::Task<GameTaskResult> InitializeRemoteConfig::Run() {
  const bool fetched = co_await RemoteConfig::Initialize();
  co_return fetched ? GameTaskResult::Success : GameTaskResult::Error;
}
