/*
 * Polls every frame until the navigator has a current screen, then starts a single fade whose
 * completion deactivates the object.
 */
#include "game/setup/LoadingScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/UINavigation.h"

void LoadingScreen::Update() {
  if (fading) return;
  UINavigation* navigation = UINavigation::Instance();
  if (!navigation || !navigation->CurrentScreen()) return;
  // Set before the tween starts, so that later frames return early and no second fade begins.
  fading = true;
  auto* group = gameObject().GetComponent<engine::CanvasGroup>();
  if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
  // Input reaches the screen underneath as soon as the fade starts, not when it ends.
  group->SetBlocksRaycasts(false);
  engine::Ref<engine::GameObject> self(&gameObject());
  engine::Tweens::Fade(*group, 0.0f, FadeSeconds)->OnComplete([self] {
    if (auto* object = self.Get()) object->SetActive(false);
  });
}
