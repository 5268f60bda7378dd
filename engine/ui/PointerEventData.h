#pragma once
// What a pointer event handler is told: which pointer, where (screen pixels from the lower-left
// corner), how it moved, what it pressed and drags, and what it is over.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"

namespace engine {

class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;  // valid during the frame it was made in
  Graphic* graphic = nullptr;
  Vector2 screenPosition;
  Vector2 worldPosition;
  bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  Ref<GameObject> lastPress;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  double clickTime = 0.0;
  bool used = false;

  void Use() { used = true; }
  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.f; }
};

}  // namespace engine
