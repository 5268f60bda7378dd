#include "game/ui/MenuActionUtility.h"

#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/GameplayView.h"

void MenuActionUtility::Play() {
  Bootstrap::GameMode = GameMode::SinglePlayer;
  GameplayNavigation::CloseAllPopups();
  GameplayNavigation::ToScreen<GameplayView>();
}
