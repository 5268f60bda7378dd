#pragma once
// The splash under the loading bar: it covers the scene from the first frame until the navigator
// shows the first screen, then fades away (0.3 s) and switches itself off, so the screens' own
// backgrounds show. Main thread only.
#include "engine/scene/Behaviour.h"

class LoadingScreen : public engine::Behaviour {
 public:
  static constexpr float FadeSeconds = 0.3f;

 protected:
  void Update() override;

 private:
  bool fading = false;
};
