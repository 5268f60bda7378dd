#include "game/economy/ShopService.h"

void ShopService::Initialize() {
  initializeStarted = true;
  StartRoutine(InitializeRoutine());
}

// The store's product catalogue comes with the purchase service; until then there is nothing to load.
engine::Routine ShopService::InitializeRoutine() { co_return; }
