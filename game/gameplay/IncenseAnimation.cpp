/*
 * Moves, shows and fades the parts of the incense effect, tolerating scene data that is not set;
 * IncenseManager decides when each step happens.
 */
#include "game/gameplay/IncenseAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

// Returns null without a stick, so callers must check before chaining a callback.
std::shared_ptr<engine::Tween> IncenseAnimation::Rise(engine::Vector2 target, float seconds) {
  if (!wand) return nullptr;
  return engine::Tweens::Move(wand->transform(), target, seconds);
}

void IncenseAnimation::ActivateMagic() {
  if (smokes) smokes->SetActive(true);
  if (wind) wind->Stop();
}

void IncenseAnimation::SetPosition(engine::Vector2 worldPoint) {
  if (wand) wand->transform().SetPosition(worldPoint);
}

void IncenseAnimation::Destroy() {
  // The fade outlasts this call, so the callback holds a Ref instead of a bare pointer.
  engine::Ref<engine::GameObject> self(&gameObject());
  auto gone = [self] { engine::Destroy(self.Get()); };
  if (!wand) {
    gone();
    return;
  }
  // The smoke drifts off with the stick.
  if (smokes) {
    if (auto* group = smokes->GetComponent<engine::CanvasGroup>()) engine::Tweens::Fade(*group, 0.f, kFadeSeconds);
  }
  engine::Tweens::Fade(*wand, 0.f, kFadeSeconds)->OnComplete(gone);
}
