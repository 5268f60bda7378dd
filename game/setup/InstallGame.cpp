/*
 * Uses the GameInstalled milestone as a guard around the installation record and the gold payment,
 * and completes synchronously with Success either way.
 */
#include "game/setup/InstallGame.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/config/GemConfig.h"
#include "game/economy/Wallet.h"
#include "game/setup/AC.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

engine::Task<GameTaskResult> InstallGame::Run() {
  if (!LS::HasMilestoneReached(Milestone::GameInstalled)) {
    // Reached before the payment, so a run without a wallet still counts as the installation and
    // later runs skip the whole block.
    LS::Milestone(Milestone::GameInstalled);
    LS::Set(SKe::InstallationVersion, AC::kApplicationVersion);
    LS::Set(SKe::InstallationDate, engine::Clock::Now());
    if (auto* wallet = Wallet::Instance()) wallet->EarnedGold(GemConfig::InstallGemAmount(), GoldAnimationType::NoAnimation);
    else engine::Log::Warning("No Wallet in the scene: the installation gold is not paid");
  }
  return engine::Task<GameTaskResult>::FromResult(GameTaskResult::Success);
}
