/*
 * Keeps a count badge in step with the wallet. On start it shows the stored amount, subscribes to
 * later changes and writes the price; on destruction it unsubscribes. The first amount and later
 * ones both go through SetAmount, so the text and the visibility change together.
 */
#include "game/gameplay/powerups/AmountIndicatorView.h"

#include <string>

#include "game/economy/Wallet.h"

namespace {
Wallet* TheWallet() { return Wallet::Exists() ? Wallet::Instance() : Wallet::FindInstance(); }
}  // namespace

void AmountIndicatorView::Start() {
  if (powerUpType == PowerUpType::None) return;
  Wallet* wallet = TheWallet();
  if (!wallet) return;
  SetAmount(wallet->PowerUpAmount(powerUpType));
  engine::Ref<AmountIndicatorView> self(this);
  // The callback holds a Ref instead of a bare this, so a change arriving after the badge is gone
  // finds no view.
  listener = wallet->AddPowerUpAmountListener(powerUpType, [self](std::int32_t count) {
    if (AmountIndicatorView* view = self.Get()) view->SetAmount(count);
  });
  if (engine::Text* price = priceText.Get()) price->SetText(std::to_string(Wallet::PowerUpPrice(powerUpType)));
}

void AmountIndicatorView::OnDestroy() {
  if (!listener) return;
  if (Wallet* wallet = Wallet::FindInstance()) wallet->RemovePowerUpAmountListener(powerUpType, *listener);
  listener.reset();
}

void AmountIndicatorView::SetAmount(std::int32_t amount) {
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(amount > 0 ? 1.f : 0.f);
  if (engine::Text* count = text.Get()) count->SetText(std::to_string(amount));
}
