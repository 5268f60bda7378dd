#pragma once
// The shop: the store's products and purchases. The start-up starts the store's initialisation once
// the A/B tests run; readiness is announced separately (AS.IsShopReady). Main thread only.
#include "game/core/BrindleSingleton.h"

class ShopService : public BrindleSingleton<ShopService> {
 public:
  ShopService() = default;
  ShopService(const ShopService&) = default;

  // Starts the store's initialisation as a routine on this component and returns at once.
  void Initialize();
  bool InitializeStarted() const { return initializeStarted; }

 private:
  engine::Routine InitializeRoutine();
  bool initializeStarted = false;
};
