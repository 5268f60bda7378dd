/*
 * Copies paths, the device identifier and the versions into AC and returns a finished task. The
 * values are snapshots: a later change of the stored InstallationVersion does not reach AC until
 * this runs again.
 */
#include "game/setup/InitializeApplicationConstants.h"

#include "engine/core/Application.h"
#include "game/setup/AC.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

engine::Task<GameTaskResult> InitializeApplicationConstants::Run() {
  AC::PersistentDataPath = engine::Application::persistentDataPath();
  AC::StreamingDataPath = engine::Application::streamingAssetsPath();
  AC::AssetsPath = engine::Application::dataPath();
  AC::UserId = engine::Application::deviceUniqueIdentifier();
  AC::ApplicationVersion = AC::kApplicationVersion;
  AC::InstallationVersion = LS::Get(SKe::InstallationVersion);
  return engine::Task<GameTaskResult>::FromResult(GameTaskResult::Success);
}
