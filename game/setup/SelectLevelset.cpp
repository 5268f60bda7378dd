#include "game/setup/SelectLevelset.h"

#include "engine/core/Log.h"
#include "game/config/GemConfig.h"
#include "game/content/LevelServer.h"
#include "game/content/LevelServerHelper.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"

// The level-set keys are kept per language; they are read and written for the stored language by
// name, since the running language may not be set yet this early in the start-up.
engine::Task<GameTaskResult> SelectLevelset::Run() {
  const Language language = LSh::Language();
  if (LS::GetByLanguage(SKe::LevelsetStatus, language) == LevelsetStatus::NotAsked) {
    const std::optional<LevelsetMeta> choice = co_await LevelServerHelper::SelectLevelSet(language);
    if (!LevelServerHelper::ApplyLevelsetChoice(language, choice)) co_return GameTaskResult::Success;
    GemConfig::Set(choice->GoldConfig);
    Tracking::TrackLevelsetDownload(language, choice->LevelsetName.value_or(""));
  }
  if (auto* server = LevelServer::Instance()) server->HandleLevelset(language);
  else engine::Log::Warning("No LevelServer in the scene: the level set is not downloaded");
  co_return GameTaskResult::Success;
}
