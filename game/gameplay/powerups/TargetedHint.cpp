/*
 * Works in two steps joined by isOn: Act buys the hint, locks gameplay, lights the hidden cells
 * and arms it; Update then waits for a mouse release. A release over a hidden cell shoots it, and
 * one elsewhere goes to Dismiss, which undoes the lock and the lights and refunds one hint.
 */
#include "game/gameplay/powerups/TargetedHint.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/AudioService.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/ui/CrosswordBoxView.h"

namespace {
// Shared by the lighting and the tap test, so both go by the same rule.
bool IsHidden(const CrosswordBoxView& box) { return !box.IsEmpty && !box.IsPlaced; }

// Falls back to white when the colour map throws, so a paid press still lights the cells.
engine::Color LightColor() {
  try {
    return Bootstrap::ColorMap().FoundBoxColor();
  } catch (const std::exception&) {
    return engine::Color{1, 1, 1, 1};
  }
}
}  // namespace

void TargetedHint::SetEnabled(bool on) {
  GameplayActionButton<TargetedHint>::SetEnabled(on);
  isOn = false;
  lastClickTime = 0.f;
}

void TargetedHint::Act() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || broker->CheckCompleted()) return;
  // Comes before CouldBuy, so the press that cancels does not buy another hint.
  if (isOn) {
    Dismiss();
    return;
  }
  if (!broker->CouldBuy(PowerUpType::TargetedHint)) return;
  Bootstrap::LockGameplay();
  const engine::Color color = LightColor();
  for (const auto& ref : broker->CrosswordBoxViews)
    if (CrosswordBoxView* box = ref.Get(); box && IsHidden(*box)) box->LightUp(color);
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::MagicChimes1);
  // Starts the tap delay: a release 0.05 s after the press is ignored, one at 0.15 s is taken.
  lastClickTime = engine::Time::time();
  isOn = true;
}

CrosswordBoxView* TargetedHint::CellAt(engine::Vector2 screenPoint) {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker) return nullptr;
  for (const auto& ref : broker->CrosswordBoxViews) {
    CrosswordBoxView* box = ref.Get();
    if (box && IsHidden(*box) && engine::RectTransformUtility::RectangleContainsScreenPoint(box->transform(), screenPoint))
      return box;
  }
  return nullptr;
}

void TargetedHint::Update() {
  GameplayActionButton<TargetedHint>::Update();
  if (!isOn || engine::Time::time() - lastClickTime < kTapDelay || !engine::Input::GetMouseButtonUp(0)) return;
  if (CrosswordBoxView* box = CellAt(engine::Input::mousePosition())) {
    box->Shoot();
    lastClickTime = engine::Time::time();
    isOn = false;
  } else {
    Dismiss();
  }
}

// Disarms first, so Update no longer takes a release as a tap. The lights go off on every box,
// whatever its state, and a missing broker skips only that step.
void TargetedHint::Dismiss() {
  isOn = false;
  lastClickTime = engine::Time::time();
  Bootstrap::UnlockGameplay();
  if (GameBroker* broker = Bootstrap::CurrentBroker.Get())
    for (const auto& ref : broker->CrosswordBoxViews)
      if (CrosswordBoxView* box = ref.Get()) box->LightOff();
  // Given back even when the press was paid in gold.
  if (Wallet* wallet = Wallet::Exists() ? Wallet::Instance() : Wallet::FindInstance())
    wallet->AddPowerUpAmount(PowerUpType::TargetedHint, 1);
}
