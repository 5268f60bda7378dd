#include "game/economy/ButterflyGiftView.h"

#include "game/config/Config.h"
#include "game/ui/MenuDisplayUtility.h"

// The service paid the gift when it was collected; the popup only reads the amount to show.
void ButterflyGiftView::OnOpening() { rewardAmount = Config::ButterflyRewardAmount(); }

void ButterflyGiftView::AfterClose() { MenuDisplayUtility::GiftModeOff(); }
