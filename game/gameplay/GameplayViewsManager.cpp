#include "game/gameplay/GameplayViewsManager.h"

#include "game/gameplay/Bootstrap.h"

void GameplayViewsManager::ShowGameStartView() { Bootstrap::UnlockGameplay(); }

void GameplayViewsManager::NoPopups() {}
