/*
 * Runs the reward popup as one timed routine, started on each enabling: hide the back button, show
 * a copy of the chosen sack, let it jump and open, send the gold to the counter, fade the backdrop
 * and close. Closing and disabling share the cleanup of the copy, and the shown flag tells the
 * disabling whether the gold display was already handed to the wallet.
 */
#include "game/economy/SackView.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioService.h"
#include "game/economy/QuestService.h"
#include "game/economy/Wallet.h"
#include "game/ui/MenuDisplayUtility.h"

std::int32_t SackView::RewardAmount = 0;
bool SackView::IsMain = false;

namespace {
// The two statics outlive any single popup, so a process reset has to put them back; the constant
// exists to run the registration at program start.
const bool kResetHooked = engine::OnProcessReset([] {
  SackView::RewardAmount = 0;
  SackView::IsMain = false;
});
}  // namespace

void SackView::OnEnable() {
  PopupView::OnEnable();
  shown = false;
  // A shadeAlpha of 0 means that the scene's value was not read yet. The first opening records it,
  // say 0.7, and later openings restore 0.7 after the fade to 0.
  if (engine::Graphic* backdrop = shade.Get()) {
    // The backdrop keeps its scene alpha for the next opening; each closing fades it out.
    if (shadeAlpha == 0.f) shadeAlpha = backdrop->color().a;
    engine::Color c = backdrop->color();
    c.a = shadeAlpha;
    backdrop->SetColor(c);
  }
  StartRoutine(Reveal());
}

void SackView::OnDisable() {
  // Disabled before the gold started to fly, so the counter is brought up to date here without the
  // animation.
  if (!shown)
    if (Wallet* wallet = Wallet::FindInstance()) wallet->UpdateGoldText();
  if (engine::GameObject* copy = sackCopy.Get()) engine::Destroy(copy);
  sackCopy = nullptr;
  if (engine::GameObject* picture = gem.Get()) picture->SetActive(false);
  PopupView::OnDisable();
}

engine::Routine SackView::Reveal() {
  // Read once before the first wait, so a later change of the static does not alter the amount of
  // this showing.
  const std::int32_t amount = RewardAmount;
  backVisible = MenuDisplayUtility::IsBackVisible();
  if (backVisible) MenuDisplayUtility::HideBack();
  co_await engine::WaitForSeconds(0.1f);
  engine::Animator* chosen = IsMain ? giftAnimator.Get() : giftAnimator2.Get();
  if (chosen) {
    // Only a copy is moved and scaled; the original keeps its place and size for the next opening.
    engine::GameObject& original = chosen->gameObject();
    engine::GameObject* copy = engine::Instantiate(original, original.transform().parent()
                                                                 ? &original.transform().parent()->gameObject()
                                                                 : nullptr,
                                                   false);
    copy->SetActive(true);
    sackCopy = copy;
  }
  if (engine::GameObject* picture = gem.Get()) picture->SetActive(true);
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewReviveHeal2);

  if (engine::GameObject* copy = sackCopy.Get()) {
    // The sack jumps from its corner to the middle of the popup, growing to its full size.
    engine::RectTransform& t = copy->transform();
    engine::Tweens::Scale(t, 1.f, 1.1f);
    engine::Tweens::Jump(t, transform().position(), 180.f, 1, 1.1f);
  }
  co_await engine::WaitForSeconds(1.1f + 0.4f);
  // The animator is switched on only after the 1.1 s jump and a further 0.4 s rest.
  if (engine::GameObject* copy = sackCopy.Get())
    if (auto* animator = copy->GetComponent<engine::Animator>()) animator->SetEnabled(true);
  co_await engine::WaitForSeconds(1.f);
  shown = true;
  Wallet::ScreenGem = gem;
  Wallet::GemScale = GemScale;
  if (Wallet* wallet = Wallet::FindInstance()) wallet->ShowEarnedGold(amount, GoldAnimationType::FlyingGems);
  co_await engine::WaitForSeconds(2.f);
  // The fade may end after the view is gone, so the callback holds a ref and checks it.
  engine::Ref<SackView> self(this);
  auto finish = [self] {
    if (SackView* view = self.Get()) view->CloseItself();
  };
  if (engine::Graphic* backdrop = shade.Get())
    engine::Tweens::Fade(*backdrop, 0.f, 0.1f)->OnComplete(finish);
  else
    finish();
}

void SackView::CloseItself() {
  if (QuestService* quest = QuestService::FindInstance()) quest->Draw();
  if (engine::GameObject* copy = sackCopy.Get()) engine::Destroy(copy);
  // Cleared before the deactivation below, so OnDisable finds no copy to destroy a second time.
  sackCopy = nullptr;
  // A throw from the navigation must not stop the close: the object still has to be deactivated
  // and the back button restored.
  try {
    if (UINavigation* navigation = Navigation()) navigation->ClosePopup(ViewId());
  } catch (...) {
    engine::Log::Info("The sack popup was closed already");
  }
  gameObject().SetActive(false);
  if (backVisible) MenuDisplayUtility::ShowBack();
}
