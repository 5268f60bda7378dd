#pragma once
// Decides which card the main screen's notification carousel gains each time the screen is drawn:
// one kind at random among those its rules allow (no starter pack once bought, no ad removal once
// the ads are off, no kind twice); once every allowed kind is there, the carousel pages on. The
// "Character" test picks the character animation beside it, or hides the carousel. Main thread.
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/RandomGenerator.h"
#include "game/ui/InGameNotificationType.h"
#include "game/ui/NotificationCarousel.h"

class InGameNotificationService : public BrindleSingleton<InGameNotificationService> {
 public:
  InGameNotificationService() = default;
  InGameNotificationService(const InGameNotificationService&) = default;

  // Scene data: the carousel's holder, the two character animations and the carousel.
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::GameObject> anim1, anim2;
  engine::Ref<NotificationCarousel> notifications;
  // The carousel was emptied once in this process.
  bool started = false;

  // The "Character" test's reading; a test may set another source. Cleared by the process reset.
  static std::function<int()> CharacterValue;
  // The reading the carousel and the chrome go by; throws while the tests have not started.
  static int Character();

  // Starts the fill routine (after the main screen was drawn, after a purchase, on a language change).
  static void Create();
  // Empties the carousel, marks it started and fills it.
  void Restart();

  // The seven kinds in an order drawn afresh from `random`.
  static std::vector<InGameNotificationType> RandomOrder(RandomGenerator& random);
  // The first kind of `order` the rules allow, none when every allowed one is present.
  static std::optional<InGameNotificationType> Pick(const std::vector<InGameNotificationType>& order,
                                                    bool boughtStarterPack, bool hasAds,
                                                    const std::function<bool(InGameNotificationType)>& present);

 protected:
  void Start() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(container, anim1, anim2, notifications);
  }

 private:
  engine::Routine Fill();

  std::optional<engine::EventHandle> purchases;
};
