#pragma once
// A pressable control: its click event runs when the player presses and releases on it (a drag
// that a scroll view takes away is no click).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<>& onClick() { return onClick_; }
  // Clicks as the player would (when active and interactable).
  void Press();

  void OnPointerClick(PointerEventData& data) override;

 private:
  Event<> onClick_;
};

}  // namespace engine
