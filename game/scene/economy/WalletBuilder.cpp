/*
 * Creates the wallet component on its own object under the services and points its UI at a
 * stretched canvas layer whose canvas group lets touches pass through.
 */
#include "game/scene/economy/WalletBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "game/scene/SceneShapes.h"

Wallet* WalletBuilder::Build(engine::GameObject& services, engine::GameObject& canvas) {
  engine::GameObject* layer = SceneShapes::Stretched("FlyingGems", &canvas);
  // The gems fly over everything and never take a touch.
  auto* group = layer->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  auto* wallet = engine::GameObject::Create("Wallet", &services)->AddComponent<Wallet>();
  wallet->UI = layer;
  return wallet;
}
