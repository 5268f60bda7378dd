#pragma once
// Spent gold shown falling away: a coin and the amount drop from this object and fade. For scene
// animations to call; the spending itself is the wallet's.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class CoinReductionAnimationController : public engine::Behaviour {
 public:
  CoinReductionAnimationController() = default;
  CoinReductionAnimationController(const CoinReductionAnimationController&) = default;

  // Scene data: the templates of the falling coin and text, and the text that takes the amount.
  engine::Ref<engine::GameObject> coinAnimation;
  engine::Ref<engine::GameObject> coinTextAnimation;
  engine::Ref<engine::Text> coinText;

  void AnimateCoinReduction(const std::string& amount);

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(coinAnimation, coinTextAnimation, coinText);
  }

 private:
  // A copy of the template falls `firstDrop` below its world y in 0.5 s, then to `secondDrop` below
  // it in `secondSeconds` while fading out over 1 s.
  void Fall(engine::GameObject& original, float firstDrop, float secondDrop, float secondSeconds);
};
