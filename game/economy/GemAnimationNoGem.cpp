/*
 * Shares the shake and the tiny brilliance rule with GemAnimation through its static helpers, and
 * reduces the reveal to a delayed removal of the sparkles.
 */
#include "game/economy/GemAnimationNoGem.h"

#include "engine/tween/Tweens.h"
#include "game/economy/GemAnimation.h"

void GemAnimationNoGem::ShakeGem() { GemAnimation::Shake(gameObject()); }

void GemAnimationNoGem::TinyBrilliance() { GemAnimation::DropTinyBrillianceOutsideSinglePlay(tinyBrilliance); }

void GemAnimationNoGem::GemRevealAnimation() {
  engine::Ref<engine::GameObject> target = sparkles;
  engine::Ref<GemAnimationNoGem> self(this);
  // The link follows this object, while the callback holds the sparkles.
  engine::Tweens::DelayedCall(kSparklesSeconds, [target] { engine::Destroy(target.Get()); })
      ->SetLink([self] { return static_cast<bool>(self); });
}
