#include "game/ui/MenuActionUtility.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/UINavigation.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/HundoRewardedPopupView.h"
#include "game/economy/LuckyWheelPopupView.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/GameplayView.h"

void MenuActionUtility::Play() {
  Bootstrap::GameMode = GameMode::SinglePlayer;
  GameplayNavigation::CloseAllPopups();
  GameplayNavigation::ToScreen<GameplayView>();
}

void MenuActionUtility::LuckyWheelPopup() {
  if (auto* audio = AudioService::Instance()) audio->PlaySound(AudioId::NewClick);
  UINavigation* navigation = UINavigation::Instance();
  if (!navigation) return;
  try {
    if (FreeGoldConfig::HasSpin()) {
      navigation->CloseAllPopups();
      navigation->OpenPopup<LuckyWheelPopupView>();
    } else {
      navigation->OpenPopup<HundoRewardedPopupView>();
    }
  } catch (const std::out_of_range&) {
    engine::Log::Info("No free-gold popup in the scene to open");
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "MenuActionUtility.LuckyWheelPopup");
  }
}
