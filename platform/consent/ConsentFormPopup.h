#pragma once
// The consent form as a popup of the engine's UI: a dimmed overlay on its own canvas above every other
// canvas, a short notice and the two answers, "Accept" and "Decline". `Presenter()` gives the function
// the embedded consent service shows its form through; the popup answers once and removes itself.
//
// Concurrency: main thread only (the consent service runs its presenter there).
#include "engine/scene/Behaviour.h"
#include "platform/consent/EmbeddedConsentService.h"

#include <functional>

namespace platform {

class ConsentFormPopup : public engine::Behaviour {
 public:
  // Drawn above the game's canvases and popups.
  static constexpr int kSortingOrder = 30000;

  // Builds the popup as a new root of the current scene; `answer` is called once with the choice.
  static ConsentFormPopup* Show(std::function<void(bool accepted)> answer);
  static EmbeddedConsentService::Presenter Presenter();

  // What the two buttons do: passes the choice on (only the first time) and removes the popup.
  void Answer(bool accepted);

 private:
  std::function<void(bool)> answer_;
};

}  // namespace platform
