/*
 * Builds the notification cards and their page bullets side by side and moves the pager between
 * them. Restart looks up the paging control if none is set and clears cards, bullets and counters.
 * Add then appends one card with its bullet, so card number and bullet number stay equal. Add,
 * Next and ToPage set currenPage and leave the scrolling to GoTo, which runs it through
 * DoAfterWait.
 */
#include "game/ui/NotificationCarousel.h"

#include <exception>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

void NotificationCarousel::Init() {
  if (!scrollSnap) scrollSnap = gameObject().GetComponentInChildren<HorizontalScrollSnapExt>(true);
  if (!scrollSnap) return;
  scrollSnap->SetEnabled(false);
  engine::Ref<NotificationCarousel> self(this);
  scrollSnap->onUserSwipe.Add([self] {
    if (NotificationCarousel* carousel = self.Get()) carousel->timerDurationInSeconds = 30.f;
  });
  ToSlider();
}

void NotificationCarousel::Restart() {
  if (!scrollSnap) Init();
  items.clear();
  if (scrollSnap) {
    // A throw while the pager gives up its pages is dropped, so the lists and counters below are
    // still cleared.
    try {
      for (engine::GameObject* page : scrollSnap->RemoveAllChildren()) engine::Destroy(page);
    } catch (const std::exception&) {
    }
  }
  if (listTransform)
    for (engine::GameObject* child : listTransform->gameObject().GetChildren()) engine::Destroy(child);
  // The bullet template may itself sit under the pagination; it is kept because Add clones it.
  if (pagination)
    for (engine::GameObject* child : pagination->gameObject().GetChildren())
      if (!paginationBullet || child != &paginationBullet->gameObject()) engine::Destroy(child);
  numberOfItems = 0;
  currenPage = 0;
}

bool NotificationCarousel::Has(InGameNotificationType type) const {
  for (const auto& item : items)
    if (item && item->NotificationType == type) return true;
  return false;
}

bool NotificationCarousel::Add(InGameNotificationType type) {
  if (Has(type) || !cardTemplate || !listTransform) return false;
  NotificationCarouselItem* item = engine::Instantiate(*cardTemplate, &listTransform->gameObject());
  item->gameObject().SetActive(true);
  item->SetItem(type);
  items.emplace_back(item);
  if (scrollSnap) {
    // A single card has nowhere to go, so the pager is enabled from the second card on.
    scrollSnap->SetEnabled(items.size() > 1);
    scrollSnap->AddChild(item->gameObject());
  }
  numberOfItems = static_cast<int>(items.size());
  if (paginationBullet && pagination) {
    engine::Toggle* bullet = engine::Instantiate(*paginationBullet, &pagination->gameObject());
    bullet->gameObject().SetActive(true);
    // Fixed when the bullet is made: the third card's bullet opens page 2. Cards are only appended
    // until Restart, so the number stays right.
    const int page = numberOfItems - 1;
    if (auto* button = bullet->gameObject().GetComponent<engine::Button>()) {
      engine::Ref<NotificationCarousel> self(this);
      button->onClick().Add([self, page] {
        if (NotificationCarousel* carousel = self.Get()) carousel->ToPage(page, true);
      });
    }
  }
  if (numberOfItems > 1) {
    currenPage = numberOfItems - 1;
    GoTo(currenPage, kPageDelaySeconds);
  }
  return true;
}

void NotificationCarousel::Next() {
  if (items.empty()) return;
  // Wraps at the end: with 3 cards, page 2 leads to (2 + 1) % 3 = 0.
  currenPage = (currenPage + 1) % static_cast<int>(items.size());
  GoTo(currenPage, kPageDelaySeconds);
}

void NotificationCarousel::ToPage(int page, bool /*click*/) {
  if (page < 0 || page >= static_cast<int>(items.size())) return;
  currenPage = page;
  GoTo(page, 0.f);
}

void NotificationCarousel::GoTo(int page, float delay) {
  engine::Ref<HorizontalScrollSnapExt> snap = scrollSnap;
  // The carousel may have been emptied during the wait, so the control and its page count are
  // checked when the wait ends, not before it.
  DoAfterWait(delay, [snap, page] {
    if (HorizontalScrollSnapExt* control = snap.Get(); control && page < control->PageCount()) control->GoToScreen(page);
  });
}

void NotificationCarousel::ToSlider() {
  if (listTransform) listTransform->gameObject().SetActive(true);
  if (pagination) pagination->gameObject().SetActive(true);
  if (message) message->SetActive(false);
}

void NotificationCarousel::ToMessage() {
  if (listTransform) listTransform->gameObject().SetActive(false);
  if (pagination) pagination->gameObject().SetActive(false);
  if (message) message->SetActive(true);
}
