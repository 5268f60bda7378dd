/*
 * Shows and hides the overlay, locks and frees gameplay through Bootstrap, and plays the
 * countdown. The expected order is a lock, then Count with falling numbers, then Go, then Unlock.
 * Two fields carry the countdown between calls: countDown is the number on show, with 0 for none,
 * and shown lists the numbers already displayed. Locking, unlocking and disabling clear both.
 */
#include "game/modes/GameLockView.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/ui/TweenLink.h"
#include "game/localisation/TextLocalisation.h"

namespace {
void Play(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

engine::GameObject* GameLockView::CountDownBox() const {
  engine::Text* text = countDownText.Get();
  return text ? text->gameObject().parent() : nullptr;
}

bool GameLockView::IsShown() const { return gameObject().activeInHierarchy(); }

bool GameLockView::WasShown(int n) const { return std::find(shown.begin(), shown.end(), n) != shown.end(); }

void GameLockView::SetShadeAlpha(float alpha) {
  if (engine::Graphic* image = shade.Get()) {
    // A fade started by Reveal may still be running on the shade; left alive, its next step would
    // overwrite this alpha.
    engine::TweenEngine::Kill(image);
    engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
  }
}

void GameLockView::HardLock(bool showLoadingAnimation) {
  Bootstrap::LockGameplay();
  // Empties shown before the overlay appears, so the next countdown can start from the same
  // number; with 3 still listed, Count(3) would return at once.
  RemoveCountDown();
  SetShadeAlpha(1.f);
  gameObject().SetActive(true);
  SetActive(loadingAnimation, showLoadingAnimation);
}

// Unlike HardLock, leaves the shade's alpha and the loading animation as they stand.
void GameLockView::Lock() {
  Bootstrap::LockGameplay();
  RemoveCountDown();
  gameObject().SetActive(true);
}

void GameLockView::Reveal() {
  if (engine::Graphic* image = shade.Get()) engine::Tweens::Fade(*image, kRevealAlpha, 1.f);
}

void GameLockView::NoLoading() { SetActive(loadingAnimation, false); }
void GameLockView::PlayLoadingAnimation() { SetActive(loadingAnimation, true); }
void GameLockView::StopLoadingAnimation() { SetActive(loadingAnimation, false); }

// Kills a pop still running on the box first, so that two sequences don't pull its scale in
// different directions.
void GameLockView::Pop(engine::GameObject& box, float peak, float up, float rest, float down) {
  auto& t = box.transform();
  engine::TweenEngine::Kill(&t);
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(t, peak, up));
  sequence->Append(engine::Tweens::Scale(t, rest, down));
  LinkTween(*sequence, *this);
}

// Made for calls on every frame: a number on show or shown before is dropped, so 3, 3, 3, 2 pops
// the box twice.
void GameLockView::Count(int n) {
  if (n <= 0 || n == countDown || WasShown(n)) return;
  NoLoading();
  engine::GameObject* box = CountDownBox();
  if (box) {
    auto& t = box->transform();
    // The first number starts from half size. The pop below also ends at half size, so later
    // numbers need no reset.
    if (countDown == 0 || !box->activeSelf()) {
      t.SetLocalScale({0.5f, 0.5f});
      box->SetActive(true);
    }
    Pop(*box, 1.f, 0.2f, 0.5f, 0.3f);
  }
  countDown = n;
  shown.push_back(n);
  if (countDownText) countDownText->SetText(std::to_string(n));
  const float now = engine::Time::time();
  // The tick has a gate of its own: n must be below the last number that ticked, and over half a
  // second must have passed since then. As last starts at 10, 9 can tick while 10 pops in silence.
  if (n < last && now - lastShown > 0.5f) {
    lastShown = now;
    last = n;
    Play(AudioId::NewCountdown);
  }
}

void GameLockView::Go() {
  // A countDown of 0 also means that no countdown is running, so Go needs a Count before it, and a
  // second Go does nothing.
  if (countDown == 0 || WasShown(0)) return;
  countDown = 0;
  shown.push_back(0);
  if (engine::GameObject* box = CountDownBox()) {
    box->SetActive(true);
    Pop(*box, 1.5f, 0.2f, 1.f, 0.2f);
  }
  if (countDownText) countDownText->SetText(TextLocalisation::Text(TextNames::ingame173));
  Play(AudioId::NewCountdownGO);
}

void GameLockView::Unlock() {
  RemoveCountDown();
  Bootstrap::UnlockGameplay();
  SetActive(loadingAnimation, false);
  gameObject().SetActive(false);
}

// Hides the overlay without a call to Bootstrap; freeing gameplay is left to Unlock.
void GameLockView::Stop() { gameObject().SetActive(false); }

void GameLockView::RemoveCountDown() {
  countDown = 0;
  shown.clear();
  if (engine::GameObject* box = CountDownBox()) box->SetActive(false);
}

void GameLockView::OnEnable() {
  BrindleSingleton::OnEnable();
  last = 10;
}

void GameLockView::OnDisable() {
  StopAllRoutines();
  RemoveCountDown();
  BrindleSingleton::OnDisable();
}
