/*
 * Lays the pages out at fixed steps, sizes the container to match and moves it between two
 * drivers: the scroll view's own velocity and the glide towards lerpTarget. Update decides each
 * frame which one applies, tracks the current page and starts a snap once the motion is slow
 * enough. Whenever the set of pages changes, the child list is read again first, then
 * DistributePages refreshes the page count and positions that the later steps rely on. The base
 * class holds most of the shared state, such as lerp, settled, pointerDown and the current page.
 */
#include "game/core/HorizontalScrollSnapExt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace {

// Moves the rectangle's upper-right corner relative to its anchors, keeping the lower-left one.
void SetOffsetMax(engine::RectTransform& rt, engine::Vector2 offsetMax) {
  const engine::Vector2 size = rt.sizeDelta();
  const engine::Vector2 pivot = rt.pivot();
  const engine::Vector2 anchored = rt.anchoredPosition();
  const engine::Vector2 offsetMin{anchored.x - size.x * pivot.x, anchored.y - size.y * pivot.y};
  const engine::Vector2 newSize = offsetMax - offsetMin;
  rt.SetSizeDelta(newSize);
  // A size change spreads around the pivot, so the position is recomputed to hold the lower-left
  // corner. With size 0, position 0 and pivot 0.5, an offsetMax of 1800 gives size 1800 and
  // position 900, and the left edge stays at 0.
  rt.SetAnchoredPosition({offsetMin.x + newSize.x * pivot.x, offsetMin.y + newSize.y * pivot.y});
}

}  // namespace

void HorizontalScrollSnapExt::Start() {
  engine::ScrollSnapBase::Start();
  // Left edge, middle height: as both pivot and anchor it makes a page's x its distance from the
  // container's left edge.
  childAnchorPoint = engine::Vector2{0.0f, 0.5f};
  InitialiseChildObjectsFromScene();
  SetCurrentPage(startingScreen);
  // Must be read before UpdateLayout, which sizes and spaces the pages by it.
  panelDimensions = transform().rect();
  started = true;
  UpdateLayout();
}

void HorizontalScrollSnapExt::OnEnable() {
  engine::ScrollSnapBase::OnEnable();
  // Before the first start there is no panel to lay out against; Start does all of it.
  if (!started) return;
  InitialiseChildObjectsFromScene();
  DistributePages();
  UpdateVisible();
  if (jumpOnEnable || !restartOnEnable) SetScrollContainerPosition();
  if (restartOnEnable) GoToScreen(startingScreen);
}

void HorizontalScrollSnapExt::UpdateLayout() {
  // A glide still running would head for a target computed from the old layout.
  lerp = false;
  DistributePages();
  UpdateVisible();
  SetScrollContainerPosition();
  ChangeBulletsInfo(CurrentPage());
}

void HorizontalScrollSnapExt::DistributePages() {
  screens = static_cast<int>(childObjects.size());
  if (engine::ScrollRect* s = scrollRect.Get()) s->SetHorizontalNormalizedPosition(0.0f);
  const float step = pageStep == 0.0f ? 3.0f : pageStep;
  // A 600-unit panel with pageStep 1 puts four pages at 0, 600, 1200 and 1800; a pageStep of 0
  // counts as 3.
  childSize = std::trunc(panelDimensions.width) * step;
  float lastX = 0.0f;
  for (int i = 0; i < screens; ++i) {
    engine::GameObject* page = childObjects[static_cast<std::size_t>(i)].Get();
    // A page that is gone leaves a gap, since positions come from the index.
    if (!page) continue;
    engine::RectTransform& rt = page->transform();
    rt.SetSizeDelta({panelDimensions.width, panelDimensions.height});
    rt.SetPivot(childAnchorPoint);
    rt.SetAnchors(childAnchorPoint, childAnchorPoint);
    lastX = std::trunc(childSize * static_cast<float>(i));
    rt.SetAnchoredPosition({lastX, 0.0f});
  }
  // With stretched anchors the container becomes wider than the panel by the last page's x, so the
  // scrollable range is exactly the way from the first page to the last.
  if (engine::RectTransform* c = screensContainer.Get()) SetOffsetMax(*c, {screens > 0 ? lastX : 0.0f, 0.0f});
}

void HorizontalScrollSnapExt::SetScrollContainerPosition() {
  engine::RectTransform* c = screensContainer.Get();
  if (!c) return;
  // Read before the scroll below, while the container still stands where DistributePages left it,
  // scrolled to 0.
  scrollStartPosition = c->localPosition().x;
  if (engine::ScrollRect* s = scrollRect.Get()) {
    // Page 2 of 4 gives 2/3, which is 1200 of an 1800-unit range. A single page would divide by
    // zero, so it uses 0.
    s->SetHorizontalNormalizedPosition(screens > 1 ? static_cast<float>(CurrentPage()) / static_cast<float>(screens - 1) : 0.0f);
  }
  ChangeBulletsInfo(CurrentPage());
}

bool HorizontalScrollSnapExt::IsRectMovingSlowerThanThreshold(float startingSpeed) const {
  const engine::ScrollRect* s = scrollRect.Get();
  const float vx = s ? s->velocity().x : 0.0f;
  const auto threshold = static_cast<float>(swipeVelocityThreshold);
  // With startingSpeed 0 and threshold 200, 150 and -150 pass, while 250 and 0 do not.
  return (startingSpeed < vx && vx < threshold) || (startingSpeed > vx && vx > -threshold);
}

void HorizontalScrollSnapExt::SnapToClosestPage() {
  if (engine::ScrollRect* s = scrollRect.Get()) s->StopMovement();
  ScrollToClosestElement();
}

void HorizontalScrollSnapExt::Update() {
  engine::ScrollSnapBase::Update();
  engine::RectTransform* c = screensContainer.Get();
  engine::ScrollRect* s = scrollRect.Get();
  if (!c || !s) return;
  // The panel was resized: lay the pages out again.
  const engine::Rect panel = transform().rect();
  if (panel.width != panelDimensions.width || panel.height != panelDimensions.height) {
    panelDimensions = panel;
    UpdateLayout();
  }
  // At rest, meaning neither gliding nor scrolling, the only work left is to snap content that
  // stopped between pages.
  if (!lerp && s->velocity().sqrMagnitude() < 1e-10f) {
    if (!settled && !pointerDown && !IsRectSettledOnaPage(c->localPosition())) SnapToClosestPage();
    return;
  }
  if (lerp) {
    // The clamp stops a long frame from overshooting: 7.5 x 0.2 s is 1.5, which becomes 1 and
    // lands on the target.
    const float t = std::clamp(transitionSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vector2 next = engine::Vector2::Lerp(c->localPosition(), lerpTarget, t);
    if (engine::Vector2::Distance(next, lerpTarget) < 0.1f) {
      c->SetLocalPosition(lerpTarget);
      lerp = false;
      EndScreenChange();
    } else {
      c->SetLocalPosition(next);
    }
  }
  SetCurrentPage(GetPageforPosition(c->localPosition()));
  const float vx = s->velocity().x;
  // Zero speed is excluded so that a glide, which runs with the scroll view stopped, does not
  // start a new snap every frame.
  if (!pointerDown && vx != 0.0f && std::abs(vx) < static_cast<float>(swipeVelocityThreshold)) SnapToClosestPage();
}

void HorizontalScrollSnapExt::OnEndDrag(engine::PointerEventData& data) {
  onUserSwipe.Invoke();
  engine::ScrollSnapBase::OnEndDrag(data);
  pointerDown = false;
  engine::ScrollRect* s = scrollRect.Get();
  engine::RectTransform* c = screensContainer.Get();
  if (!s || !c || !s->horizontal() || !useFastSwipe) return;
  const engine::Vector2 now = c->localPosition();
  const float distance = engine::Vector2::Distance(startPosition, now);
  // With a 600-unit panel and threshold 100, a drag of 150 turns one page; 50 or 600 is left to
  // the speed-based snap in Update.
  if (distance < panelDimensions.width && distance >= static_cast<float>(fastSwipeThreshold)) {
    s->StopMovement();
    // Content that moved left has a smaller x now, which means the user is heading for the next
    // page.
    if (startPosition.x - now.x > 0.0f) NextScreen();
    else PreviousScreen();
  }
}

void HorizontalScrollSnapExt::AddChild(engine::GameObject& page, bool worldPositionStays) {
  ResolveContainer();  // a carousel never active yet has not looked for its container
  if (engine::ScrollRect* s = scrollRect.Get()) s->SetHorizontalNormalizedPosition(0.0f);
  if (engine::RectTransform* c = screensContainer.Get()) page.SetParent(&c->gameObject(), worldPositionStays);
  InitialiseChildObjectsFromScene();
  DistributePages();
  UpdateVisible();
  SetScrollContainerPosition();
}

engine::GameObject* HorizontalScrollSnapExt::RemoveChild(int index, bool worldPositionStays) {
  ResolveContainer();
  // The bound is the count from the last DistributePages call.
  if (index < 0 || index >= screens) return nullptr;
  if (engine::ScrollRect* s = scrollRect.Get()) s->SetHorizontalNormalizedPosition(0.0f);
  engine::GameObject* removed = childObjects[static_cast<std::size_t>(index)].Get();
  if (removed) removed->SetParent(nullptr, worldPositionStays);
  InitialiseChildObjectsFromScene();
  DistributePages();
  UpdateVisible();
  // Removing the last of five pages while it is current leaves four, so page 4 becomes 3 before
  // the container is positioned.
  if (CurrentPage() > screens - 1) SetCurrentPage(screens - 1);
  SetScrollContainerPosition();
  return removed;
}

std::vector<engine::GameObject*> HorizontalScrollSnapExt::RemoveAllChildren(bool worldPositionStays) {
  ResolveContainer();
  std::vector<engine::GameObject*> removed(childObjects.size(), nullptr);
  // Detaches from the back but stores by index, so the result keeps page order.
  for (int i = static_cast<int>(childObjects.size()) - 1; i >= 0; --i) {
    engine::GameObject* page = childObjects[static_cast<std::size_t>(i)].Get();
    removed[static_cast<std::size_t>(i)] = page;
    if (page) page->SetParent(nullptr, worldPositionStays);
  }
  if (engine::ScrollRect* s = scrollRect.Get()) s->SetHorizontalNormalizedPosition(0.0f);
  SetCurrentPage(0);
  InitialiseChildObjectsFromScene();
  DistributePages();
  UpdateVisible();
  return removed;
}
