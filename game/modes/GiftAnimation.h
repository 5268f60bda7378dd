#pragma once
// A progress bar that ends in a gift: the bar fills toward its goal with the gift waiting at its
// end, and, when the goal pays, the bar folds away and the gift opens on its rewards. It only shows
// rewards that are stored already. Main thread only.
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleBehaviour.h"
#include "game/modes/Gift.h"
#include "game/storage/PowerUpType.h"

class GiftAnimation : public BrindleBehaviour {
 public:
  GiftAnimation() = default;
  GiftAnimation(const GiftAnimation&) = default;

  // Scene data: the gift to copy, where its copy appears, the "done/goal" label, the bar, and the
  // pictures and labels that fade with the bar.
  engine::Ref<Gift> giftTemplate;
  engine::Ref<engine::RectTransform> animationStartingPoint;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Slider> progressBar;
  std::vector<engine::Ref<engine::Graphic>> images;
  std::vector<engine::Ref<engine::Text>> texts;
  engine::Ref<engine::GameObject> giftObj;
  // The live copy of the gift.
  engine::Ref<Gift> gift;

  // Fills the bar to completed / total over `duration`; then, with `giveReward`, folds the bar away
  // and opens the gift on the power-ups and gems.
  void Animate(int total, int completed, bool giveReward, const std::optional<std::map<PowerUpType, int>>& powerups,
               int gems, float duration);
  // The same, the gift staying shut at the end of the bar.
  void Animate(int total, int completed, float duration);
  // Removes the gift's copy.
  void Destroy();

  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kFoldSeconds = 0.3f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(giftTemplate, animationStartingPoint, text, progressBar, images, texts, giftObj, gift);
  }

 private:
  engine::Routine Run(float target, float duration, bool giveReward, std::optional<std::map<PowerUpType, int>> powerups,
                      int gems);
  void FadeAll(float alpha, float duration);
  void SetBar(float value);
};
