/*
 * Starts the lid's opening state on the referenced animator, and does nothing while that reference
 * is empty.
 */
#include "game/core/GiftContainerAnimation.h"

void GiftContainerAnimation::PlayGiftTopOpeningAnimation() {
  if (engine::Animator* a = giftTopAnimator.Get()) a->Play("TopOpening");
}

void GiftContainerAnimation::VisitRefs(engine::RefVisitor& visitor) {
  engine::Behaviour::VisitRefs(visitor);
  visitor(giftTopAnimator);
}
