/*
 * Sets a tile's letter and tweens its position, scale and label. `IsMoving` is raised by a flight
 * or a highlight and cleared when it completes, and Shake does nothing in between. Styling passes
 * the colour on to the owning cell; a secondary tile has none, so just its label changes.
 */
#include "game/gameplay/ui/CrosswordLetterView.h"

#include "game/content/LetterText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/TweenShortcuts.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/TweenLink.h"

void CrosswordLetterView::SetLetter(char32_t value) {
  letter = value;
  if (text) text->SetText(LetterText::ToUtf8(value));
}

void CrosswordLetterView::StyleAccordingToTheme(engine::Color color) {
  if (text) TweenShortcuts::Fade(*text, 1.f, 0.1f);
  if (auto* box = CrosswordBoxView.Get()) box->Found(color);
}

void CrosswordLetterView::Appear(float duration) {
  auto& t = transform();
  t.SetLocalScale({0, 0});
  transformTween = engine::Tweens::Scale(t, 1.f, duration);
  if (text) TweenShortcuts::Fade(*text, 1.f, duration);
}

void CrosswordLetterView::SetPosition(engine::Vector2 worldPosition, float duration) {
  TargetPosition = worldPosition;
  dur = duration;
  IsMoving = true;
  auto& t = transform();
  // A 0.3 s flight reaches full size at 0.2 s, before landing. With a zero duration the scale is
  // left as it is.
  if (duration > 0.f) transformTween = engine::Tweens::Scale(t, 1.f, duration / 1.5f);
  engine::Ref<CrosswordLetterView> self(this);
  MovingTween = engine::Tweens::Move(t, worldPosition, duration);
  MovingTween->OnComplete([self] {
    if (auto* tile = self.Get()) tile->IsMoving = false;
  });
}

void CrosswordLetterView::Shake() {
  // A shake also tweens the position and would compete with the flight for it.
  if (IsMoving) return;
  engine::Tweens::ShakePosition(transform(), 0.6f, 4.f, 10, 0.f, true);
}

void CrosswordLetterView::DestroyAfter() {
  auto call = engine::Tweens::DelayedCall(kSecondaryLifeSeconds, [obj = engine::Ref<engine::GameObject>(gameObject())] {
    engine::Destroy(obj.Get());
  });
  LinkTween(*call, *this);
}

void CrosswordLetterView::HighlightAnimation() {
  // Blocks Shake for the 0.6 s that the three scale steps take, although the tile stays in place.
  IsMoving = true;
  auto& t = transform();
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(t, 1.15f, 0.2f));
  sequence->Append(engine::Tweens::Scale(t, 0.9f, 0.2f));
  sequence->Append(engine::Tweens::Scale(t, 1.f, 0.2f));
  engine::Ref<CrosswordLetterView> self(this);
  sequence->AppendCallback([self] {
    if (auto* tile = self.Get()) tile->IsMoving = false;
  });
  LinkTween(*sequence, *this);
}

void CrosswordLetterView::Disappear(float delay) {
  if (text) TweenShortcuts::Fade(*text, 0.f, 0.3f)->SetDelay(delay);
  engine::Tweens::Scale(transform(), 0.f, 0.3f)->SetDelay(delay);
}
