/*
 * Reads the stored language into AS::Language, which GameLoader::Load hands to TextLocalisation
 * after its task loop.
 */
#include "game/setup/InitializeApplicationState.h"

#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

engine::Task<GameTaskResult> InitializeApplicationState::Run() {
  AS::Language = LS::Get(SKe::Language);
  return engine::Task<GameTaskResult>::FromResult(GameTaskResult::Success);
}
