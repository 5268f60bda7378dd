#pragma once
// The base of paging carousels on a scroll view: the pages are the children of the scroll view's
// content (the container), `childSize` apart along x; the base knows which page a container
// position shows, glides the container to a page, and reports page changes to its events and to an
// optional row of page indicators (toggles). Derived carousels lay the pages out and decide when
// to glide (each frame, at the end of a drag). Horizontal only.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Rect.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/IScrollSnap.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class ScrollSnapBase : public Behaviour,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler,
                       public IScrollSnap {
 public:
  // Settings.
  int startingScreen = 0;
  float pageStep = 1.f;  // the page width as a multiple of the panel width
  float transitionSpeed = 7.5f;
  bool useFastSwipe = false;
  int fastSwipeThreshold = 100;
  int swipeVelocityThreshold = 200;
  Ref<RectTransform> maskArea;  // with one, only the pages near the current one stay active
  float maskBuffer = 1.f;
  bool jumpOnEnable = false;
  bool restartOnEnable = false;
  Ref<GameObject> pagination;  // its children with a Toggle are the page indicators

  Event<> onSelectionChangeStartEvent;
  Event<int> onSelectionPageChangedEvent;
  Event<int> onSelectionChangeEndEvent;

  int CurrentPage() override { return currentPage_; }
  void ChangePage(int page) override;
  void SetLerp(bool value) override { lerp = value; }
  void StartScreenChange() override;

  void GoToScreen(int page);
  void NextScreen();
  void PreviousScreen();

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

  void VisitRefs(RefVisitor& v) override;

 protected:
  void Awake() override;

  // Finds the scroll rect and its content when the scene left them unset. Awake does it at the first
  // activation; operations that may come before it (pages added to a carousel never yet active) call it.
  void ResolveContainer();

  // Re-reads the pages from the container's children.
  void InitialiseChildObjectsFromScene();
  // With a mask area: activates the pages around the current one and deactivates the others.
  void UpdateVisible();
  // Reports `page` to the page indicators and the page-changed event.
  void ChangeBulletsInfo(int page);
  // The page a container position shows (the nearest one), clamped to the pages.
  int GetPageforPosition(Vector2 containerPosition) const;
  // Whether a container position sits exactly on a page.
  bool IsRectSettledOnaPage(Vector2 containerPosition) const;
  // The container position that shows `page`.
  Vector2 GetPositionforPage(int page) const;
  // Starts a glide to the page nearest the container's position.
  void ScrollToClosestElement();
  // Ends a page change: the change-end event, and the carousel is settled.
  void EndScreenChange();
  void SetCurrentPage(int page);

  Ref<RectTransform> screensContainer;
  Ref<ScrollRect> scrollRect;
  std::vector<Ref<GameObject>> childObjects;
  int screens = 0;
  float childSize = 0.f;
  Vector2 childAnchorPoint;
  float scrollStartPosition = 0.f;
  Vector2 lerpTarget;
  bool lerp = false;
  bool pointerDown = false;
  bool settled = true;
  Vector2 startPosition;
  Rect panelDimensions;
  int previousPage = 0;
  int halfNoVisibleItems = 0;
  bool moveStarted = false;

 private:
  int currentPage_ = 0;
};

}  // namespace engine
