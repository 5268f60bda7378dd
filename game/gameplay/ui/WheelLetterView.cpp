/*
 * Holds one letter's label, slot and selection look, and answers touch tests against the place
 * where the letter shows now. SetPosition records the slot at once and lets a tween catch up, so
 * RestingPoint is right even before the move ends. Notes go through an audio service found by tag
 * and then cached; without one the letter stays silent.
 */
#include "game/gameplay/ui/WheelLetterView.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/content/GameplayColorMap.h"
#include "game/content/LetterText.h"
#include "game/core/AudioService.h"
#include "game/core/Guid.h"
#include "game/core/TweenShortcuts.h"
#include "game/gameplay/Bootstrap.h"

void WheelLetterView::Awake() {
  if (!text) text = GetComponentInChildren<engine::Text>(true);
  Audio();
}

AudioService* WheelLetterView::Audio() {
  // A failed lookup is not remembered, so a service that appears after Awake is still picked up by
  // the next note.
  if (!audioManager) {
    if (engine::Scene* scene = engine::Scene::Current())
      if (engine::GameObject* holder = scene->FindWithTag("AudioManager")) audioManager = holder->GetComponent<AudioService>();
  }
  return audioManager.Get();
}

void WheelLetterView::SetLetter(char32_t letter) {
  Letter = letter;
  if (!text) text = GetComponentInChildren<engine::Text>(true);
  if (text) text->SetText(LetterText::ToUtf8(letter));
  Id = Guid::NewGuid();
}

void WheelLetterView::SetPosition(engine::Vector2 wheelPosition) {
  TargetPosition = wheelPosition;
  engine::Tweens::LocalMove(transform(), wheelPosition, kMoveSeconds);
}

// Leaves out the holder's own scale and rotation: a holder at (0, -300) and a slot at (0, 200)
// give (0, -100) in the wheel's space, even while the holder is scaled to nothing.
engine::Vector2 WheelLetterView::RestingPoint() const {
  const engine::RectTransform* holder = transform().parent();
  if (!holder) return TargetPosition;
  // The holder at scale 1 and upright: its position plus the slot, in the holder's parent space.
  const engine::Vector2 inWheel = holder->localPosition() + TargetPosition;
  const engine::RectTransform* wheel = holder->parent();
  return wheel ? wheel->TransformPoint(inWheel) : inWheel;
}

bool WheelLetterView::Covers(engine::Vector2 worldPoint, float hitRadius) const {
  const engine::RectTransform* holder = transform().parent();
  const float scale = holder ? std::fabs(holder->lossyScale().x) : 1.f;
  const engine::Vector2 at = transform().position();
  // A wheel scaled to nothing shows no letter to touch.
  return scale > 0.f && std::hypot(worldPoint.x - at.x, worldPoint.y - at.y) <= hitRadius * scale;
}

void WheelLetterView::PlaySound(bool isSelect, int selectionIndex, bool clear) {
  if (clear) return;
  if (AudioService* audio = Audio()) audio->PlayLetterSound(selectionIndex, isSelect);
}

void WheelLetterView::ShowSelection(bool isSelect, int selectionIndex) {
  SelectionIndex = selectionIndex;
  if (selectionIndex != 0) PlaySound(isSelect, selectionIndex, false);
  if (text) {
    engine::Color white = engine::Color::white;
    text->SetColor(white);
  }
  const engine::Color circleColor = Bootstrap::ColorMap().SelectedWheelLetterColor();
  if (selectedObject) {
    if (auto* graphic = selectedObject->GetComponent<engine::Graphic>()) graphic->SetColor(circleColor);
    selectedObject->SetActive(isSelect);
  }
  // Cleared last, because a deselect passes the index that picks its note above.
  if (!isSelect) SelectionIndex = 0;
}

void WheelLetterView::SetAlpha() {
  if (text) TweenShortcuts::Fade(*text, 1.f, kFadeSeconds);
}

void WheelLetterView::Destroy() { engine::Destroy(&gameObject()); }
