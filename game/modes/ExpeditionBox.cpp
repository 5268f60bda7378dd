#include "game/modes/ExpeditionBox.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Waits.h"

void ExpeditionBox::OnEnable() {
  BrindleSingleton::OnEnable();
  StartRoutine(Show());
}

engine::Routine ExpeditionBox::Show() {
  const auto setShown = [this](bool on) {
    if (ExpeditionCarousel* carousel = exp.Get()) carousel->gameObject().SetActive(on);
  };
  setShown(true);
  co_await engine::WaitForSeconds(0.2f);
  setShown(false);
  co_await WaitForFrames(5);
  // The draw runs on the box: the carousel's own routines stop while it is hidden.
  if (ExpeditionCarousel* carousel = exp.Get()) StartRoutine(carousel->Draw());
  co_await WaitForFrames(5);
  setShown(true);
}
