#pragma once
// Opens a gift's lid: plays the state "TopOpening" on the lid's animator.
#include "engine/fx/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class GiftContainerAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> giftTopAnimator;

  void PlayGiftTopOpeningAnimation();
  void VisitRefs(engine::RefVisitor& visitor) override;
};
