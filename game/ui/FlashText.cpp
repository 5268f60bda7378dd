/*
 * Shows a text by fading it in; FadeInAndOut and FadeOut also destroy the game object once it has
 * faded away. After FadeIn alone it stays until FadeOut or DestroyAll.
 */
#include "game/ui/FlashText.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

void FlashText::FadeIn(const std::string& value) {
  if (!text) return;
  text->SetText(value);
  engine::Tweens::Fade(*text, 1.f, kFadeInSeconds);
}

void FlashText::FadeInAndOut(const std::string& value) {
  if (!text) return;
  text->SetText(value);
  engine::Ref<FlashText> self(this);
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Fade(*text, 1.f, kFadeInSeconds));
  sequence->AppendInterval(1.f);
  sequence->Append(engine::Tweens::Fade(*text, 0.f, kFadeOutSeconds));
  // DestroyAll may remove the object while the text is held for its second, so the callback looks
  // it up again.
  sequence->AppendCallback([self] {
    if (auto* flash = self.Get()) engine::Destroy(&flash->gameObject());
  });
}

void FlashText::FadeOut() {
  engine::Ref<FlashText> self(this);
  // Without a text there is no fade to wait for, so the object is destroyed at once.
  if (!text) {
    engine::Destroy(&gameObject());
    return;
  }
  engine::Tweens::Fade(*text, 0.f, kFadeOutSeconds)->OnComplete([self] {
    if (auto* flash = self.Get()) engine::Destroy(&flash->gameObject());
  });
}

void FlashText::SetPosition(float x, float y, float /*z*/) { transform().SetPosition({x, y}); }

void FlashText::DestroyAll() {
  // Only the shown ones: the template the texts are made from rests inactive.
  for (FlashText* flash : engine::FindObjectsOfType<FlashText>()) {
    try {
      engine::Destroy(&flash->gameObject());
    } catch (...) {
    }
  }
}
