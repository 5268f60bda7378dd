/*
 * Sets up the economy's free-gold and reward features in one pass. The two services come first,
 * because the menu parts and the quest popup take references to them, while the other popups need
 * only the layer. The last step installs a static callback on the shop popup, so a later Build
 * replaces the earlier one.
 */
#include "game/scene/economy/EconomyPopupsBuilder.h"

#include <exception>

#include "game/core/DescriptiveError.h"
#include "game/core/UINavigation.h"
#include "game/economy/ButterflyGiftService.h"
#include "game/economy/ButterflyGiftView.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/GiftView.h"
#include "game/economy/GiftView2.h"
#include "game/economy/HundoRewardedPopupView.h"
#include "game/economy/LuckyWheelPopupView.h"
#include "game/economy/QuestService.h"
#include "game/economy/ShopPopupView.h"
#include "game/scene/economy/EconomyMenuPartsBuilder.h"
#include "game/scene/economy/GiftPopupBuilder.h"
#include "game/scene/economy/HundoRewardedPopupBuilder.h"
#include "game/scene/economy/LuckyWheelPopupBuilder.h"
#include "game/scene/economy/QuestPopupBuilder.h"
#include "game/scene/economy/SackViewBuilder.h"

void EconomyPopupsBuilder::Build(engine::GameObject& services, engine::GameObject* popupLayer, MenuActionUtility* menu) {
  auto* quest = engine::GameObject::Create("QuestService", &services)->AddComponent<QuestService>();
  auto* gift = engine::GameObject::Create("ButterflyGiftService", &services)->AddComponent<ButterflyGiftService>();
  // Without a menu both services still exist, but they get no quest bar and no gift holder from
  // here.
  if (menu) EconomyMenuPartsBuilder::Build(*menu, *quest, *gift);
  LuckyWheelPopupBuilder::Build(popupLayer);
  HundoRewardedPopupBuilder::Build(popupLayer);
  QuestPopupBuilder::Build(popupLayer, *quest);
  SackViewBuilder::Build(popupLayer);
  GiftPopupBuilder::Build<ButterflyGiftView>(popupLayer, "ButterflyGiftView");
  GiftPopupBuilder::Build<GiftView>(popupLayer, "GiftView");
  GiftPopupBuilder::Build<GiftView2>(popupLayer, "GiftView2");
  // A shop visit for lack of gold that bought nothing ends on the free gold: the wheel while a spin
  // is left, else the rewarded-video gold.
  ShopPopupView::OpenFreeGoldOffer = [] {
    // Looked up when the offer is due and not captured at build time, so the callback keeps no
    // pointer to a navigator that may be gone by then.
    UINavigation* navigation = UINavigation::FindInstance();
    if (!navigation) return;
    // A popup that fails to open is logged here, so the exception does not travel into the shop
    // code that ran the callback.
    try {
      if (FreeGoldConfig::HasSpin()) navigation->OpenPopup<LuckyWheelPopupView>();
      else navigation->OpenPopup<HundoRewardedPopupView>();
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), "The free-gold offer after the shop");
    }
  };
}
