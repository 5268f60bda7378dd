/*
 * Hands the wheel view its broker before creating it; lacking either, enabling does nothing.
 */
#include "game/gameplay/managers/WheelManager.h"

void WheelManager::OnEnable() {
  if (!wheelView || !gameBroker) return;
  wheelView->Initialize(gameBroker.Get());
  wheelView->Create();
}

void WheelManager::OnDisable() {
  if (wheelView) wheelView->Destroy();
}
