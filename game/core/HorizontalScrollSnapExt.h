#pragma once
// A horizontal paging carousel: the container's children are laid side by side as pages inside a
// scroll view; a drag moves them and the container then glides to a whole page. It adds to the
// scroll-snap base a callback raised every time the user ends a drag (`onUserSwipe`).
//
// Snapping, as we define it (all in canvas units and seconds):
// - While the finger is down the scroll view follows it; nothing snaps.
// - On release the scroll view keeps the finger's velocity and slows it down (its inertia, the
//   share `decelerationRate` left after one second). As soon as the horizontal speed is below
//   `swipeVelocityThreshold` (default 200 units/s), the carousel stops the scroll view and glides
//   to the page nearest to where the content is at that moment. A slow drag therefore snaps back or
//   on to the nearest page; a fling travels on with its inertia first and lands further away.
// - With `useFastSwipe`, a drag that moved the content at least `fastSwipeThreshold` but less than
//   one panel width goes to the next or previous page whatever its speed.
// - The glide moves the container by the share clamp(transitionSpeed x frame time, 0, 1) of the
//   remaining distance each frame and lands exactly on the page once less than 0.1 is left. With
//   the default transitionSpeed 7.5 at 60 frames a second, 95% of the way is covered in about
//   0.37 s (22 frames) and a glide of one 1000-unit page ends after about 1.5 s (90 frames).
//   (The time to land grows only with the logarithm of the distance.)
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollSnapBase.h"

class HorizontalScrollSnapExt : public engine::ScrollSnapBase {
 public:
  engine::Event<> onUserSwipe;

  // Appends a page.
  void AddChild(engine::GameObject& page, bool worldPositionStays = false);
  // Detaches the page at `index` and returns it (the caller owns it), none for an index outside.
  engine::GameObject* RemoveChild(int index, bool worldPositionStays = false);
  // Detaches every page and returns them in their order; the current page becomes 0.
  std::vector<engine::GameObject*> RemoveAllChildren(bool worldPositionStays = false);

  void UpdateLayout();
  void DistributePages();
  void SetScrollContainerPosition();
  // True while the horizontal velocity lies between startingSpeed and the swipe velocity threshold
  // (either direction).
  bool IsRectMovingSlowerThanThreshold(float startingSpeed) const;

  int PageCount() const { return screens; }
  float PageWidth() const { return childSize; }
  bool IsGliding() const { return lerp; }
  bool IsSettled() const { return settled; }

  void OnEndDrag(engine::PointerEventData& data) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  // Glides to the nearest page and stops the scroll view's own motion, so the two never pull apart.
  void SnapToClosestPage();

  bool started = false;
};
