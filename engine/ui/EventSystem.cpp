/*
 * Turns each frame's touches, mouse hover and wheel into handler calls on UI objects. Process()
 * keeps one PointerEventData per finger, raycasts at its position, and passes both to the
 * enter/exit, press, drag and release steps according to the touch phase. Those steps share state
 * through that data: the press records which object was pressed and which may be dragged, and the
 * later steps act on these records. Hover has its own data, so it doesn't mix with the fingers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

// Exists for its initializer, which registers Reset() to run on a process reset.
[[maybe_unused]] const bool registered = OnProcessReset([] { EventSystem::current().Reset(); });

// Lists the object first and its root last; a null object gives an empty list.
std::vector<GameObject*> Chain(GameObject* o) {
  std::vector<GameObject*> out;
  for (; o; o = o->parent()) out.push_back(o);
  return out;
}

}  // namespace

EventSystem& EventSystem::current() {
  static EventSystem system;
  return system;
}

// Clears the selection directly, so no deselect handler runs here. The drag threshold keeps its
// value.
void EventSystem::Reset() {
  pointers_.clear();
  hover_ = PointerEventData{};
  selected_ = nullptr;
  selecting_ = false;
  enabled_ = true;
}

// Deselect handlers run while the old object is still reported as selected, select handlers once
// the new one is. Null just deselects.
void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selecting_) return;  // a select handler selecting again
  if (selected_.Get() == object) return;
  selecting_ = true;
  if (GameObject* old = selected_.Get()) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  selected_ = object;
  if (object) ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const auto& [id, data] : pointers_) {
    if ((pointerId < 0 || id == pointerId) && data.pointerEnter) return true;
  }
  // A hovering mouse has no entry in pointers_, so for -1 and 0 the place under the mouse is
  // tested too.
  if (pointerId <= 0) return GraphicRaycaster::RaycastTop(Input::mousePosition()).isValid();
  return false;
}

// Exits run from the innermost object outwards and enters from the outermost inwards. Ancestors
// common to both chains get neither: moving from one child to its sibling leaves their parent
// entered.
void EventSystem::ProcessEnterExit(PointerEventData& data, GameObject* hit) {
  GameObject* old = data.pointerEnter.Get();
  if (old == hit) return;
  const auto oldChain = Chain(old), newChain = Chain(hit);
  for (GameObject* o : oldChain) {
    if (std::find(newChain.begin(), newChain.end(), o) == newChain.end())
      ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  }
  // Set between the two loops, so exit handlers still see the old object in pointerEnter and enter
  // handlers see the new one.
  data.pointerEnter = hit;
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
    if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end())
      ExecuteEvents::Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* hit) {
  data.eligibleForClick = true;
  data.delta = Vector2{};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;

  // Pressing somewhere else drops the selection.
  GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
  // Pressing the selected object or a child that passes selection up to it keeps the selection.
  // This runs before the down event, so a down handler can select its own object without having
  // that undone.
  if (selectable != selected_.Get()) SetSelectedGameObject(nullptr);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // With no down handler in the chain, the click handler is recorded instead, so that the release
  // can still find something to click.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

  const double now = Time::unscaledTime();
  if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < 0.3) ++data.clickCount;
  else data.clickCount = 1;
  data.clickTime = now;

  data.pointerPress = pressed;
  data.rawPointerPress = hit;
  // Looked up separately from the pressed object, so a button inside a scroll view can be pressed
  // while the view is what would be dragged.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  // Sent at the press, before any movement. A handler can still clear useDragThreshold here,
  // because ProcessDrag() reads it later.
  if (GameObject* drag = data.pointerDrag.Get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging) {
    const float threshold = data.useDragThreshold ? dragThreshold_ : 0.f;
    // Compares squares, which saves a root: with the default threshold of 10, a move of (6, 8)
    // gives 100 and starts the drag. With a threshold of 0 the movement test is what keeps a
    // resting finger from dragging.
    if ((data.position - data.pressPosition).sqrMagnitude() < threshold * threshold || !data.IsPointerMoving()) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A drag that is not on the pressed object takes the press away: no click at the release.
  if (GameObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    // Cleared after the up event, so ProcessRelease() doesn't send a second one.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Reads pointerDrag again, since the handlers called above receive the data and may have changed
  // it.
  if (data.IsPointerMoving() && data.pointerDrag.Get())
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

// A cancelled touch still sends up and end drag, so handlers can finish what they began, but no
// click or drop.
void EventSystem::ProcessRelease(PointerEventData& data, GameObject* hit, bool canceled) {
  if (GameObject* press = data.pointerPress.Get())
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  GameObject* press = data.pointerPress.Get();
  // A click needs the release to be over the same click handler that was pressed; otherwise a
  // running drag is dropped on the object under the pointer.
  if (!canceled && press && press == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  } else if (!canceled && data.dragging && hit) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(data); });
  }
  // Comes after the drop, so drop handlers can still read the dragged object from pointerDrag.
  if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  data.eligibleForClick = false;
  data.lastPress = data.pointerPress;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.dragging = false;
  data.pointerDrag = nullptr;
}

void EventSystem::Process() {
  if (!enabled_) {
    // Discards the pointers without up, end drag or exit events and leaves the selection alone.
    pointers_.clear();
    return;
  }
  std::vector<int> seen;
  for (const Touch& t : Input::touches()) {
    seen.push_back(t.fingerId);
    PointerEventData& data = pointers_[t.fingerId];
    data.pointerId = t.fingerId;
    data.delta = t.deltaPosition;
    data.position = t.position;
    // The entry lives on between frames, so the values that belong to one frame are reset.
    data.scrollDelta = Vector2{};
    data.used = false;
    const RaycastResult hitResult = GraphicRaycaster::RaycastTop(t.position);
    data.pointerCurrentRaycast = hitResult;
    GameObject* hit = hitResult.gameObject;
    if (t.phase == TouchPhase::Began) {
      ProcessEnterExit(data, hit);
      ProcessPress(data, hit);
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      // Movement in the last frame is handled before the release, so it can still begin a drag and
      // turn a click into a drop.
      ProcessDrag(data);
      ProcessRelease(data, hit, t.phase == TouchPhase::Canceled);
      ProcessEnterExit(data, nullptr);
    } else {
      ProcessDrag(data);
      ProcessEnterExit(data, hit);
    }
  }
  // A hovering mouse enters and leaves what it is over (buttons highlight); a press takes over.
  if (Input::mouseHovering()) {
    hover_.pointerId = 0;
    // Has to be taken before the position is overwritten.
    hover_.delta = Input::mousePosition() - hover_.position;
    hover_.position = Input::mousePosition();
    const RaycastResult r = GraphicRaycaster::RaycastTop(hover_.position);
    hover_.pointerCurrentRaycast = r;
    ProcessEnterExit(hover_, r.gameObject);
  } else if (hover_.pointerEnter) {
    ProcessEnterExit(hover_, nullptr);
  }
  // Pointers that went away without an end (a reset of input) lose their state quietly.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (std::find(seen.begin(), seen.end(), it->first) == seen.end()) it = pointers_.erase(it);
    else ++it;
  }
  // The wheel scrolls what is under the mouse.
  const Vector2 scroll = Input::mouseScrollDelta();
  if (scroll.sqrMagnitude() > 0.f) {
    // A temporary event, so scrolling leaves the finger and hover states untouched.
    PointerEventData data;
    data.position = Input::mousePosition();
    data.scrollDelta = scroll;
    const RaycastResult hit = GraphicRaycaster::RaycastTop(data.position);
    data.pointerCurrentRaycast = hit;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit.gameObject, [&](IScrollHandler& h) { h.OnScroll(data); });
  }
}

}  // namespace engine
