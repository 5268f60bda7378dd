#pragma once
// Turns one finger (or the mouse, which is touch 0) on the wheel into a selection of wheel letters:
// a drag starts inside a circle around the wheel's centre, a letter joins when the drag point comes
// within its hit radius, moving back onto the letter selected before the last drops the last, and
// on release the selected letters, in selection order, go to the broker as a word. Gameplay's lock
// ends a drag (submitting it) without raising the drag event. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "game/gameplay/GameplayObject.h"
#include "game/gameplay/ui/WheelLetterView.h"

class DragManager : public GameplayObject<DragManager> {
 public:
  DragManager() = default;
  DragManager(const DragManager&) = default;

  // Scene data.
  engine::Ref<engine::RectTransform> wheelCenter;
  engine::Ref<engine::RectTransform> wheelDragStart;

  // Raised with true when a drag starts and false when it ends (not while gameplay is locked).
  engine::Event<bool> OnDragChange;

  // Keeps the broker and ends any forced selection.
  void Initialize(GameBroker* broker) override;

  // A drag is running, or a forced selection waits to be submitted.
  bool Dragging() const { return dragging || forceSelect; }
  // Ends (false: submits and clears) or starts (true) a drag.
  void SetDragging(bool value);
  static bool IsDragLocked();

  // Selects the wheel letters of `word` as if dragged over them; the next frame without a touch
  // submits it. Throws std::out_of_range when no unselected letter shows one of its characters.
  void ForceSelect(const std::string& word);
  // Puts the drag point on the last selected letter again.
  void UpdateForceSelect();
  // A point strictly inside the drag circle (plane distance).
  bool IsInDragRadius(engine::Vector2 worldPoint);

  const std::vector<engine::Ref<WheelLetterView>>& SelectedLetters() const { return selectedLetters; }

  // What the automatic solver's hand follows and the letter it heads for; kept, not read.
  engine::Ref<engine::RectTransform> objectToFollow;
  engine::Ref<WheelLetterView> targetLetter;
  void StopFollowing() {
    objectToFollow = nullptr;
    targetLetter = nullptr;
  }

 protected:
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject::VisitRefs(v);
    v(wheelCenter, wheelDragStart, wheelLetterViews, selectedLetters, objectToFollow, targetLetter);
  }

 private:
  void ReadInput();
  void HandleDrag();
  WheelLetterView* FindSelected() const;
  void Submit();
  void ClearSelection();

  float dragRadius = 0.f;
  std::vector<engine::Ref<WheelLetterView>> wheelLetterViews;
  std::vector<engine::Ref<WheelLetterView>> selectedLetters;
  bool forceSelect = false;
  bool dragging = false;
};
