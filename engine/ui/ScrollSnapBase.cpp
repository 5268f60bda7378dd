/*
 * Translates container positions into page numbers and back, and turns page requests and drags
 * into a glide target plus page events. GoToScreen and ScrollToClosestElement only set lerpTarget
 * and lerp; nothing here moves the container, so derived code does the gliding. childSize and
 * scrollStartPosition are read here but not set, so a layout must fill them before positions mean
 * anything. A page change opens with StartScreenChange and stays open until EndScreenChange.
 */
#include "engine/ui/ScrollSnapBase.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ScrollSnapBase::VisitRefs(RefVisitor& v) {
  Behaviour::VisitRefs(v);
  v(maskArea, pagination, screensContainer, scrollRect, childObjects);
}

void ScrollSnapBase::Awake() {
  // The container must be known first, since the pages are read from its children.
  ResolveContainer();
  InitialiseChildObjectsFromScene();
}

void ScrollSnapBase::ResolveContainer() {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  if (ScrollRect* s = scrollRect.Get(); s && !screensContainer) screensContainer = s->content();
}

void ScrollSnapBase::InitialiseChildObjectsFromScene() {
  childObjects.clear();
  if (RectTransform* c = screensContainer.Get()) {
    for (GameObject* child : c->gameObject().GetChildren()) {
      // Children being destroyed are left out, so `screens` doesn't count pages about to vanish.
      if (!child->IsDestroying()) childObjects.emplace_back(child);
    }
  }
  screens = static_cast<int>(childObjects.size());
}

void ScrollSnapBase::UpdateVisible() {
  RectTransform* mask = maskArea.Get();
  if (!mask || childObjects.empty() || childSize <= 0.f) return;
  // The integer division rounds down: a 300 mask over 300 pages gives 1 / 2 = 0, so one page each
  // side stays active; a 900 mask gives 3 / 2 = 1, so two do.
  halfNoVisibleItems = static_cast<int>(std::round(mask->rect().width / childSize * maskBuffer)) / 2;
  const int bottom = std::max(0, currentPage_ - halfNoVisibleItems - 1);
  const int top = std::min(static_cast<int>(childObjects.size()) - 1, currentPage_ + halfNoVisibleItems + 1);
  for (int i = 0; i < static_cast<int>(childObjects.size()); ++i) {
    if (GameObject* o = childObjects[static_cast<std::size_t>(i)].Get()) o->SetActive(i >= bottom && i <= top);
  }
}

void ScrollSnapBase::ChangeBulletsInfo(int page) {
  if (GameObject* p = pagination.Get()) {
    int i = 0;
    for (GameObject* child : p->GetChildren()) {
      if (auto* t = child->GetComponent<Toggle>()) {
        // Toggles in a group are not switched off here, only ungrouped ones. `i` also counts
        // children without a Toggle, so such a child uses up a page index.
        if (i == page) t->SetIsOn(true);
        else if (t->isOn() && !t->group()) t->SetIsOn(false);
      }
      ++i;
    }
  }
  onSelectionPageChangedEvent.Invoke(page);
}

int ScrollSnapBase::GetPageforPosition(Vector2 pos) const {
  if (childSize <= 0.f || screens <= 0) return 0;
  // Content moves left as pages rise, hence the minus: 290 left of the start with 300 pages is
  // 0.97, page 1. The inner clamp keeps the float within int range before the cast.
  const int page = static_cast<int>(std::round(std::clamp(-(pos.x - scrollStartPosition) / childSize, -1e6f, 1e6f)));
  return std::clamp(page, 0, screens - 1);
}

bool ScrollSnapBase::IsRectSettledOnaPage(Vector2 pos) const {
  if (childSize <= 0.f) return true;
  const float offset = -(pos.x - scrollStartPosition) / childSize;
  // The tolerance is a fraction of a page: about 0.03 units for pages of 300.
  return std::abs(offset - std::round(offset)) < 1e-4f;
}

Vector2 ScrollSnapBase::GetPositionforPage(int page) const {
  const RectTransform* c = screensContainer.Get();
  const float y = c ? c->localPosition().y : 0.f;
  return Vector2{scrollStartPosition - childSize * static_cast<float>(page), y};
}

void ScrollSnapBase::ScrollToClosestElement() {
  RectTransform* c = screensContainer.Get();
  if (!c) return;
  const int page = GetPageforPosition(c->localPosition());
  lerpTarget = GetPositionforPage(page);
  lerp = true;
  SetCurrentPage(page);
}

void ScrollSnapBase::EndScreenChange() {
  onSelectionChangeEndEvent.Invoke(currentPage_);
  settled = true;
  moveStarted = false;
}

void ScrollSnapBase::SetCurrentPage(int page) {
  page = screens > 0 ? std::clamp(page, 0, screens - 1) : 0;
  // Staying on the same page sends no page event and leaves previousPage alone.
  if (page == currentPage_) return;
  previousPage = currentPage_;
  currentPage_ = page;
  // Reads currentPage_, so it must follow the assignment.
  UpdateVisible();
  ChangeBulletsInfo(page);
}

void ScrollSnapBase::ChangePage(int page) { GoToScreen(page); }

void ScrollSnapBase::StartScreenChange() {
  // A drag followed by GoToScreen is one change: the start event fires once until EndScreenChange
  // clears the flag.
  if (moveStarted) return;
  moveStarted = true;
  settled = false;
  onSelectionChangeStartEvent.Invoke();
}

void ScrollSnapBase::GoToScreen(int page) {
  // A page out of range is ignored here, not clamped as in SetCurrentPage.
  if (screens <= 0 || page < 0 || page >= screens) return;
  if (ScrollRect* s = scrollRect.Get()) s->StopMovement();
  StartScreenChange();
  lerpTarget = GetPositionforPage(page);
  lerp = true;
  SetCurrentPage(page);
  // SetCurrentPage returns early for the current page; this call still reports it to the
  // indicators and listeners.
  ChangeBulletsInfo(page);
}

void ScrollSnapBase::NextScreen() {
  if (currentPage_ < screens - 1) GoToScreen(currentPage_ + 1);
}

void ScrollSnapBase::PreviousScreen() {
  if (currentPage_ > 0) GoToScreen(currentPage_ - 1);
}

void ScrollSnapBase::OnBeginDrag(PointerEventData&) {
  pointerDown = true;
  settled = false;
  StartScreenChange();
  if (RectTransform* c = screensContainer.Get()) startPosition = c->localPosition();
}

// Dragging cancels a running glide, which would otherwise pull the container against the pointer.
void ScrollSnapBase::OnDrag(PointerEventData&) { lerp = false; }

void ScrollSnapBase::OnEndDrag(PointerEventData&) { pointerDown = false; }

}  // namespace engine
