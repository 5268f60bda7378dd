/*
 * Stores the raw input flags and computes the visible state from them on request, so there is no
 * stored state to keep in step with interactability. Derived controls that override a handler or a
 * lifecycle method need to call the version here, since the flags, the tint and the visited
 * references depend on it. They read the flags through the protected accessors.
 */
#pragma once
// Base of the controls the player presses: interactable or not (also through canvas groups), and a
// colour tint on a target graphic for the normal / highlighted / pressed / selected / disabled states.
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine {

// One colour per selection state, plus how the tint is scaled and how fast it changes.
struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor = Color::FromBytes(245, 245, 245);
  Color pressedColor = Color::FromBytes(200, 200, 200);
  Color selectedColor = Color::FromBytes(245, 245, 245);
  Color disabledColor = Color::FromBytes(200, 200, 200, 128);
  // Applied to the chosen state's colour before the fade, so the fade heads for the scaled colour.
  float colorMultiplier = 1.f;
  // Compared with unscaled frame time; zero or less makes each state change immediate.
  float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  // The control's own flag only. Input handling goes by IsInteractable, which also takes the
  // canvas groups into account.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Interactable, and every canvas group above allows interaction.
  bool IsInteractable() const;

  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
  Transition transition() const { return transition_; }
  void SetTransition(Transition t) { transition_ = t; }
  const ColorBlock& colors() const { return colors_; }
  // Takes effect through Update, so an active control fades to the new colours.
  void SetColors(const ColorBlock& c) { colors_ = c; }

  SelectionState currentSelectionState() const;
  void Select();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;

  void VisitRefs(RefVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Drives the tint fade; an override that doesn't call it freezes the tint between instant
  // changes.
  void Update() override;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

 private:
  void ApplyTint(bool instant);

  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  // The tint as last computed, kept between frames as the starting point of the next fade step.
  Color tint_ = Color::white;
};

}  // namespace engine
