/*
 * Keeps flags for hover, press and selection, and derives a single visual state from them whenever
 * asked. The event handlers only change flags; Update notices the new state and fades the tint
 * towards its colour. Enabling the control or changing its interactable flag skips the fade and
 * jumps to the colour.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::VisitRefs(RefVisitor& v) {
  Behaviour::VisitRefs(v);
  v(targetGraphic_);
}

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(true); }

void Selectable::OnDisable() {
  // Cleared so that a control disabled while held or hovered does not come back looking pressed or
  // highlighted.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  if (Graphic* g = targetGraphic_.Get()) g->SetTransitionTint(Color::white);
}

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  // A control that can't be used must not keep the selection, so it is given up here.
  if (!v && EventSystem::current().currentSelectedGameObject() == &gameObject()) EventSystem::current().SetSelectedGameObject(nullptr);
  if (isActiveAndEnabled()) ApplyTint(true);
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::EffectOn(gameObject()).interactable;
}

// The order of the tests is the priority: a pressed control is usually selected and hovered too,
// yet shows as Pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  // Keeps a selection change from starting another one while the event system is still in the
  // middle of it.
  if (!IsInteractable() || EventSystem::current().alreadySelecting()) return;
  EventSystem::current().SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  Select();
  pointerDown_ = true;
}
// Doesn't test IsInteractable, so a control switched off during a press still gets released.
void Selectable::OnPointerUp(PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect() { hasSelection_ = true; }
void Selectable::OnDeselect() { hasSelection_ = false; }

void Selectable::Update() { ApplyTint(false); }

void Selectable::ApplyTint(bool instant) {
  Graphic* g = targetGraphic_.Get();
  if (!g || transition_ != Transition::ColorTint) return;
  Color target;
  switch (currentSelectionState()) {
    case SelectionState::Normal: target = colors_.normalColor; break;
    case SelectionState::Highlighted: target = colors_.highlightedColor; break;
    case SelectionState::Pressed: target = colors_.pressedColor; break;
    case SelectionState::Selected: target = colors_.selectedColor; break;
    case SelectionState::Disabled: target = colors_.disabledColor; break;
  }
  target = target * colors_.colorMultiplier;
  if (instant || colors_.fadeDuration <= 0.f) {
    tint_ = target;
  } else {
    // Each frame closes a share of the remaining gap: with a fade of 0.1 and a frame of 0.016 that
    // is 16%, so the tint slows as it nears the target. Unscaled time keeps fades running when
    // game time is paused.
    const float t = std::clamp(Time::unscaledDeltaTime() / colors_.fadeDuration, 0.f, 1.f);
    tint_ = Color::Lerp(tint_, target, t);
    // The fade alone only approaches the target, so a small enough total difference is snapped to
    // it.
    if (std::abs(tint_.r - target.r) + std::abs(tint_.g - target.g) + std::abs(tint_.b - target.b) + std::abs(tint_.a - target.a) < 0.004f)
      tint_ = target;
  }
  g->SetTransitionTint(tint_);
}

}  // namespace engine
