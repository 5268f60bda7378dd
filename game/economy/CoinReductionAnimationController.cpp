/*
 * Shows a spend as two falling copies, one of the coin template and one of the text template, each
 * run by its own tween sequence that destroys its copy at the end. The templates stay where they
 * are, so the effect can be started again while an earlier one still plays. A missing template or
 * label skips only its own part.
 */
#include "game/economy/CoinReductionAnimationController.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace {
// A local y move whose every step lands on whole units.
std::shared_ptr<engine::Tween> SnappedLocalMoveY(engine::RectTransform& t, float y, float duration) {
  engine::Ref<engine::RectTransform> ref(&t);
  auto tween = engine::Tweens::To(
      [ref] { return ref.Get()->localPosition().y; },
      [ref](const float& value) {
        engine::Vector2 p = ref.Get()->localPosition();
        p.y = std::round(value);
        ref.Get()->SetLocalPosition(p);
      },
      y, duration);
  // The getter and setter use the ref unchecked, so the tween is tied to the transform's
  // existence.
  tween->SetTarget(&t).SetLink([ref] { return static_cast<bool>(ref); });
  return tween;
}
}  // namespace

void CoinReductionAnimationController::AnimateCoinReduction(const std::string& amount) {
  if (engine::GameObject* coin = coinAnimation.Get()) Fall(*coin, 245.f, 155.f, 0.9999f);
  // Set before the text template is copied, so a label inside that template carries the new amount
  // into the copy.
  if (engine::Text* text = coinText.Get()) text->SetText(amount);
  if (engine::GameObject* text = coinTextAnimation.Get()) Fall(*text, 235.f, 155.f, 1.f);
}

void CoinReductionAnimationController::Fall(engine::GameObject& original, float firstDrop, float secondDrop,
                                            float secondSeconds) {
  const engine::Vector2 start = original.transform().position();
  engine::GameObject* copy = engine::Instantiate(original, &gameObject(), false);
  copy->SetActive(true);
  engine::RectTransform& t = copy->transform();
  // The copy hangs under this object now, so the template's world position is put back by hand.
  t.SetPosition(start);
  t.SetLocalRotation(0);
  // The targets come from the world y and are applied as local y values.
  const float worldY = t.position().y;
  engine::Ref<engine::GameObject> falling(copy);
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(SnappedLocalMoveY(t, worldY - firstDrop, 0.5f)->SetEase(engine::Ease::InBack).shared_from_this());
  sequence->Join(engine::Tweens::Scale(t, engine::Vector2{1.2f, 1.2f}, 0.1f));
  // The second drop is the smaller one, so this move rises: from a world y of 1000 the coin goes
  // to 755, then back up to 845.
  sequence->Append(SnappedLocalMoveY(t, worldY - secondDrop, secondSeconds));
  // Joined to the second move, the fade begins after the first 0.5 s and the copy is invisible at
  // about 1.5 s, just before it is destroyed.
  if (auto* graphic = copy->GetComponent<engine::Graphic>()) sequence->Join(engine::Tweens::Fade(*graphic, 0.f, 1.f));
  sequence->AppendInterval(0.001f);
  sequence->AppendCallback([falling] { engine::Destroy(falling.Get()); });
  sequence->SetTarget(copy).SetLink([falling] { return static_cast<bool>(falling); });
}
