#pragma once
// The global toast banner: a short message that fades in, stays for a while, fades out and hides its
// object; `Show` reaches the first banner of the scene (inactive ones included) from anywhere.
#include <functional>
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleBehaviour.h"

class ToastMessageGlobal : public BrindleBehaviour {
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;

  // Shows the message on the screen-wide banner; failures (no banner at all included) are logged
  // as "ShowToastMessage" and nothing is shown.
  static void Show(const std::string& message, float messageDurationInSeconds, std::function<void()> action = {});
  // The screen-wide banner Show uses; none when the scene has none.
  static ToastMessageGlobal* ScreenBanner();

  // Restarts the banner with this message; `action` (may be empty) runs once the toast has gone.
  void Message(const std::string& message, float messageDurationInSeconds, std::function<void()> action = {});
  static engine::Color SetAlphaToZero(engine::Color color);

  bool IsShowing() const { return current.IsRunning(); }
  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  // Alpha the background fades to.
  virtual float BackgroundAlpha() const { return 1.0f; }
  engine::Routine ShowRoutine(float messageDurationInSeconds, std::function<void()> action);

  engine::RoutineHandle current;
};
