#include "game/ui/MenuActionUtility.h"

#include "engine/core/Log.h"
#include "game/core/AudioService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/GameplayView.h"

void MenuActionUtility::Play() {
  Bootstrap::GameMode = GameMode::SinglePlayer;
  GameplayNavigation::CloseAllPopups();
  GameplayNavigation::ToScreen<GameplayView>();
}

void MenuActionUtility::LuckyWheelPopup() {
  engine::Log::Info("Lucky wheel offered");
  if (auto* audio = AudioService::Instance()) audio->PlaySound(AudioId::NewClick);
}
