#pragma once
// The paged carousel of notification cards on the main screen, with one page bullet per card and a
// message shown instead of the cards while the daily quest is open. A new card is appended and
// shown; Next pages on. Main thread.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/HorizontalScrollSnapExt.h"
#include "game/ui/NotificationCarouselItem.h"

class NotificationCarousel : public BrindleSingleton<NotificationCarousel> {
 public:
  NotificationCarousel() = default;
  NotificationCarousel(const NotificationCarousel&) = default;

  static constexpr float kPageDelaySeconds = 0.3f;

  // Scene data: the cards' parent and template, the bullets' parent and template (a toggle with a
  // button), the message and the paging control (found among the children when not set).
  engine::Ref<engine::RectTransform> listTransform;
  engine::Ref<NotificationCarouselItem> cardTemplate;
  engine::Ref<engine::RectTransform> pagination;
  engine::Ref<engine::Toggle> paginationBullet;
  engine::Ref<engine::GameObject> message;
  engine::Ref<HorizontalScrollSnapExt> scrollSnap;

  std::vector<engine::Ref<NotificationCarouselItem>> items;
  int numberOfItems = 0;
  int currenPage = 0;
  // Declared by the design; nothing runs on it.
  float timerDurationInSeconds = 15.f;

  // Empties the carousel (finding the paging control first).
  void Restart();
  // Appends a card of the kind and goes to it; false when one is there already.
  bool Add(InGameNotificationType type);
  bool Has(InGameNotificationType type) const;
  // Pages on to the next card, round.
  void Next();
  void ToPage(int page, bool click);
  void ToSlider();
  void ToMessage();

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(listTransform, cardTemplate, pagination, paginationBullet, message, scrollSnap, items);
  }

 private:
  void Init();
  void GoTo(int page, float delay);
};
