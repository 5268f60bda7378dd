#pragma once
// The main screen's notification carousel inside the chrome's carousel frame: the character beside a
// speech bubble whose cards page sideways, the page bullets under it, the message shown while the
// daily quest is open, and the service that fills it.
#include "engine/scene/GameObject.h"

class InGameNotificationService;

class NotificationCarouselBuilder {
 public:
  // `frame` is the chrome's carousel frame; the service goes under `services`.
  static InGameNotificationService* Build(engine::GameObject& frame, engine::GameObject& services);
};
