#pragma once
// Scene data of the wallet: the service object and the layer over every screen and popup in which
// its flying gem copies travel. The gold counter it shows the balance on belongs to the menu chrome,
// which hands the wallet its number and coin icon.
#include "engine/scene/GameObject.h"
#include "game/economy/Wallet.h"

class WalletBuilder {
 public:
  // The wallet under `services`; the flying layer as the canvas's top child.
  static Wallet* Build(engine::GameObject& services, engine::GameObject& canvas);
};
