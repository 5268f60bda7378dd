#pragma once
// The instance toast banner: like the global one, with a translucent background (alpha 0.7), and it
// can be cut short with Kill.
#include "game/core/ToastMessageGlobal.h"

class ToastMessageGlobal2 : public ToastMessageGlobal {
 public:
  // Shows the message on this banner; failures are logged as "ShowToastMessage".
  void Show(const std::string& message, float messageDurationInSeconds, std::function<void()> action = {});
  // Ends the toast at once: hidden, transparent, and its pending action never runs.
  void Kill();

 protected:
  float BackgroundAlpha() const override { return 0.7f; }
};
