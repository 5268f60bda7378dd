/*
 * Fills in the gift's contents, then plays its opening as one timed routine that ends by
 * destroying the gift's own object, so a gift serves for a single Reveal. Reveal sets the icons
 * and labels at once and keeps the gem count in gemAmount, which Opening reads seconds later.
 * Scene references are tested before use, so a gift without one of its parts still plays through.
 */
#include "game/modes/Gift.h"

#include <fmt/format.h>

#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioService.h"
#include "game/economy/Wallet.h"

namespace {
void Sound(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}
void SetShown(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.Get()) o->SetActive(on);
}
}  // namespace

void Gift::Reveal(const std::optional<std::map<PowerUpType, int>>& powerups, int gems) {
  gemAmount = gems;
  SetShown(sparkleParticleEffect, true);
  const std::pair<PowerUpType, std::pair<const engine::Ref<engine::GameObject>*, const engine::Ref<engine::Text>*>>
      slots[] = {{PowerUpType::Hint, {&hintPowerup, &hintPowerupText}},
                 {PowerUpType::TargetedHint, {&targetedHintPowerup, &targetedHintPowerupText}},
                 {PowerUpType::Wand, {&wandPowerup, &wandPowerupText}},
                 {PowerUpType::Incense, {&incensePowerup, &incensePowerupText}}};
  // A type absent from the map hides its icon and label; one present with count 0 shows the icon
  // alone. With two hints and nothing else, the hint slot reads "x 2" and the other three stay
  // hidden.
  for (const auto& [type, parts] : slots) {
    // Without a map, found is an empty iterator that must not be compared or read, which is why
    // held tests powerups first.
    const auto found = powerups ? powerups->find(type) : std::map<PowerUpType, int>::const_iterator{};
    const bool held = powerups && found != powerups->end();
    SetShown(*parts.first, held);
    if (engine::Text* text = parts.second->Get()) {
      const int count = held ? found->second : 0;
      text->gameObject().SetActive(count > 0);
      if (count > 0) text->SetText(fmt::format("x {0}", count));
    }
  }
  SetShown(gem, gems > 0);
  if (engine::Text* text = gemText.Get()) text->SetText(fmt::format("x {0}", gems));
  StartRoutine(Opening());
}

// The waits make the timetable; the tweens run beside them and are not awaited. Counted from the
// first tween, the shake starts at 0.5 s, the stars at 1.15 s, the coin at 1.8 s and the box's
// fade at 3.3 s. The object goes at 4.8 s, or 5.8 s with gems. Changing one wait shifts every
// later step.
engine::Routine Gift::Opening() {
  co_await engine::NextFrame();
  engine::RectTransform& box = transform();
  engine::Tweens::Scale(box, 2.5f, 0.6f);
  engine::Tweens::LocalMove(box, {0.f, -200.f}, 0.78f);
  co_await engine::WaitForSeconds(0.5f);
  engine::Tweens::ShakePosition(box, 1.25f, 35.f, 35, 90.f, true);
  co_await engine::WaitForSeconds(0.1f);
  Sound(AudioId::NewReviveHeal2);
  co_await engine::WaitForSeconds(0.55f);
  SetShown(starParticleEffect, true);
  co_await engine::WaitForSeconds(0.65f);
  if (engine::GameObject* shine = coin.Get()) {
    shine->SetActive(true);
    shine->transform().SetLocalScale({0.f, 0.f});
    engine::Tweens::Scale(shine->transform(), 1.f, 1.f);
  }
  co_await engine::WaitForSeconds(0.2f);
  Sound(AudioId::Confetti);
  co_await engine::WaitForSeconds(1.3f);
  if (engine::CanvasGroup* top = topGift.Get()) engine::Tweens::Fade(*top, 0.f, 1.f);
  if (engine::CanvasGroup* bottom = bottomGift.Get()) engine::Tweens::Fade(*bottom, 0.f, 1.f);
  if (gemAmount > 0) {
    // The gems are stored already; they only fly to the counter.
    if (Wallet* wallet = Wallet::FindInstance()) {
      // Both are static members of Wallet, so they are set before ShowEarnedGold starts the
      // animation.
      Wallet::ScreenGem = gem;
      Wallet::GemScale = kGemScale;
      wallet->ShowEarnedGold(gemAmount, GoldAnimationType::FlyingGems);
    }
    co_await engine::WaitForSeconds(1.f);
  }
  co_await engine::WaitForSeconds(1.f);
  if (engine::GameObject* shine = coin.Get()) {
    if (auto* group = shine->GetComponent<engine::CanvasGroup>()) engine::Tweens::Fade(*group, 0.f, 0.5f);
  }
  co_await engine::WaitForSeconds(0.5f);
  engine::Destroy(&gameObject());
}
