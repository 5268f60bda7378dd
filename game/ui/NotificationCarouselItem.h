#pragma once
// One card of the main screen's notification carousel: a short text pointing to a feature (a quoted
// phrase in it shows as a link) and, on a tap, the feature's menu action. The text follows the
// language. Nothing happens on a tap while a country gift waits on the progress path. Main thread.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleBehaviour.h"
#include "game/localisation/TextNames.h"
#include "game/ui/InGameNotificationType.h"

class NotificationCarouselItem : public BrindleBehaviour {
 public:
  NotificationCarouselItem() = default;
  NotificationCarouselItem(const NotificationCarouselItem&) = default;

  // Each kind's text.
  static const std::map<InGameNotificationType, TextNames> texts;

  // Scene data.
  engine::Ref<engine::Text> textContent;
  engine::Ref<engine::Button> button;

  InGameNotificationType NotificationType = InGameNotificationType::SpinWheel;

  // Stores the kind and shows its text in the running language.
  void SetItem(InGameNotificationType type);
  // The card's button: the kind's menu action, unless the progress path is locked.
  void Act();
  void SpinWheel();
  void TryChallenge();
  void BuyStarterPack();
  void BuyNoADS();
  void ProgressP();
  void Leader() {}
  void Other() {}

  // A text with exactly one quoted phrase shows the phrase as a coloured, underlined link (a part
  // before it shorter than 2 characters is left out); any other text stays as it is.
  static std::string Format(const std::string& text);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(textContent, button);
  }

 private:
  std::optional<engine::EventHandle> click;
  std::optional<engine::EventHandle> language;
};
