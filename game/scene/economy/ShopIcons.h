#pragma once
// The shop's small pictures, drawn into a given square: a pile of one to three coins, a hint bulb,
// a targeted hint (the bulb in a sight), and the no-ads mark. They take no touches.
#include "engine/scene/GameObject.h"

namespace ShopIcons {

void CoinPile(engine::GameObject* square, int coins);
void Hint(engine::GameObject* square);
void TargetedHint(engine::GameObject* square);
void NoAds(engine::GameObject* square);

}  // namespace ShopIcons
