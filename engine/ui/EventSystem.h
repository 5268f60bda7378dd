#pragma once
// Turns touches into pointer events on the UI: enter / exit, down / up / click, begin drag / drag /
// end drag (after the pointer moved past the drag threshold) and scroll, for every touch at once;
// and keeps the selected object (the one that takes keyboard input). One per process; the engine's
// input stage runs it after the input snapshot. Main thread only.
#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem {
 public:
  static EventSystem& current();

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  // Deselects the old object and selects the new one (their deselect / select handlers run).
  void SetSelectedGameObject(GameObject* object);
  bool alreadySelecting() const { return selecting_; }

  // Pixels a pointer must move before a drag begins.
  float pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(float px) { dragThreshold_ = px; }

  // Whether a pointer (any when -1) is over a UI graphic.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // Ignores touches while false (the game locks input this way during transitions).
  bool isEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // The input stage.
  void Process();
  // Forgets pointers and the selection (process reset).
  void Reset();

 private:
  void ProcessPress(PointerEventData& data, GameObject* hit);
  void ProcessRelease(PointerEventData& data, GameObject* hit, bool canceled);
  void ProcessDrag(PointerEventData& data);
  void ProcessEnterExit(PointerEventData& data, GameObject* hit);

  std::map<int, PointerEventData> pointers_;
  PointerEventData hover_;  // the desktop mouse without a button down
  Ref<GameObject> selected_;
  bool selecting_ = false;
  bool enabled_ = true;
  float dragThreshold_ = 10.f;
};

}  // namespace engine
