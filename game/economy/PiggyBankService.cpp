/*
 * Keeps the piggy bank's gold and cap in storage and draws them as pictures and texts.
 * BonusWordFound adds gold up to the cap; Collect pays it through Wallet, empties the bank and
 * starts RedrawRoutine, which plays the opening and ends in a fresh Draw. Draw works on copies of
 * the two template pictures and replaces them each time, so currentFull and currentNotFull are
 * valid only until the next Draw. The amount and the cap are read from storage where they are
 * needed, and no field caches them.
 */
#include "game/economy/PiggyBankService.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>

#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsService.h"
#include "game/config/GemConfig.h"
#include "game/core/DescriptiveError.h"
#include "game/core/Rounding.h"
#include "game/core/TweenShortcuts.h"
#include "game/core/UINavigation.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/powerups/BonusWords.h"
#include "game/gameplay/ui/BonusWordsPopupView.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

// A failed lookup gives an empty string, so RefreshTexts and Draw carry on with the remaining
// texts.
std::string TextOrEmpty(TextNames name) {
  try {
    return TextLocalisation::Text(name);
  } catch (const std::exception&) {
    return {};
  }
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

float PiggyBankService::GoldAmount() { return LS::Get(SKe::PiggBankGoldAmount); }

std::int32_t PiggyBankService::GetCacheBoxMaxGold() {
  const std::int32_t stored = LS::Get(SKe::CacheBoxMaxGold);
  // A stored -1 stands for a cap that was never raised. The starting cap is returned but not
  // written back.
  return stored == -1 ? GemConfig::CacheBoxStartMax() : stored;
}

// Starts from the effective cap, so the first raise builds on the starting value: with a start of
// 10, a step of 10 and a ceiling of 40, the cap goes 20, 30, 40 and stays at 40.
void PiggyBankService::IncreaseCacheBoxMaxGold() {
  LS::Set(SKe::CacheBoxMaxGold,
          std::min(GetCacheBoxMaxGold() + GemConfig::CacheBoxIncrement(), GemConfig::CacheBoxMaxGold()));
}

std::int32_t PiggyBankService::finalGoldAmount() {
  return static_cast<std::int32_t>(Rounding::ToEvenInteger(GoldAmount()));
}

void PiggyBankService::Start() {
  BrindleSingleton::Start();
  engine::Ref<PiggyBankService> self(this);
  if (engine::Button* b = buyButton.Get())
    b->onClick().Add([self] {
      if (PiggyBankService* bank = self.Get()) bank->OnBuyButtonClick();
    });
  if (engine::Button* b = x2buyButton.Get())
    b->onClick().Add([self] {
      if (PiggyBankService* bank = self.Get()) bank->OnBuy2xButtonClick();
    });
  StartRoutine(StartRoutineAfterLoad());
}

engine::Routine PiggyBankService::StartRoutineAfterLoad() {
  // The first drawing waits until the game has loaded.
  co_await WaitForGameLoad(0.f);
  Draw(false);
}

void PiggyBankService::BonusWordFound(bool isSecret) {
  const float before = GoldAmount();
  const auto cap = static_cast<float>(GetCacheBoxMaxGold());
  const auto reward =
      static_cast<float>(isSecret ? GemConfig::CacheBoxSecretWordReward() : GemConfig::CacheBoxBonusWordReward());
  // Whatever does not fit is dropped: at 9 of 10, a reward of 5 leaves 10.
  const float after = std::min(cap, before + reward);
  LS::Set(SKe::PiggBankGoldAmount, after);
  RefreshTexts();
  // True only for the word that takes the bank from below the cap to the cap. Later words on a
  // full bank do not open the popup again.
  if (after >= cap && before < cap) {
    // A popup already open (the player's first bonus word opens it) shows the full bank at once.
    if (BonusWordsPopupView* popup = BonusWordsPopupView::FindInstance(); popup && popup->gameObject().activeInHierarchy())
      Draw(true);
    if (Bootstrap::IsSinglePlayer()) BonusWordsPopupView::Open();
    // Uses the button wired in the scene if there is one, otherwise searches for it.
    if (BonusWords* button = bonuswords ? bonuswords.Get() : BonusWords::Find()) button->ToFull();
  }
}

void PiggyBankService::RefreshTexts() {
  const std::int32_t gold = finalGoldAmount();
  SetText(goldAmountText, fmt::format("x{0}", gold));
  SetText(x2goldAmountText, fmt::format("x{0}", 2 * gold));
  SetText(collectText, TextOrEmpty(TextNames::CollectText));
  SetText(x2collectText, TextOrEmpty(TextNames::CollectText) + " X2");
}

void PiggyBankService::SetOpen(const engine::Ref<engine::GameObject>& copy, bool open) {
  if (engine::GameObject* object = copy.Get())
    if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetBool("Open", open);
}

bool PiggyBankService::Collect(bool twice) {
  const float gold = GoldAmount();
  if (gold == 0.f) return false;
  // Both full and pay must be taken before the writes below: after the cap is raised the bank
  // would no longer count as full, and after it is emptied the pay would be 0.
  const bool full = gold >= static_cast<float>(GetCacheBoxMaxGold());
  // Rounding comes before doubling, so 2.5 gold pays 2, or 4 for the double, and not 5.
  const std::int32_t pay = finalGoldAmount() * (twice ? 2 : 1);
  // The bank empties in the same step as it pays, so nothing can pay it twice.
  if (full) IncreaseCacheBoxMaxGold();
  LS::Set(SKe::PiggBankGoldAmount, 0.f);
  SetOpen(full ? currentFull : currentNotFull, true);
  // Without a Wallet instance the gold goes through the static store call, so a bank that was just
  // emptied is still paid out.
  if (Wallet* wallet = Wallet::FindInstance()) {
    Wallet::ScreenGem = twice ? x2gem : gem;
    wallet->EarnedGold(pay, GoldAnimationType::FlyingGems);
  } else {
    Wallet::StoreEarnedGold(pay);
  }
  RefreshTexts();
  if (gameObject().activeInHierarchy()) StartRoutine(RedrawRoutine());
  return true;
}

void PiggyBankService::OnBuyButtonClick() { Collect(false); }

void PiggyBankService::OnBuy2xButtonClick() {
  // An empty bank has nothing to double, so no ad is requested.
  if (GoldAmount() == 0.f) return;
  engine::Ref<PiggyBankService> self(this);
  AdsService::ShowRewardedAd(
      [self](AdViewResult result) {
        if (result != AdViewResult::Viewed) return;
        if (PiggyBankService* bank = self.Get()) {
          // Collect reads the amount again when the ad ends, so gold added or collected in the
          // meantime is taken into account.
          bank->Collect(true);
        } else if (const float gold = GoldAmount(); gold > 0.f) {
          // The video was watched: it pays although the bank's view went meanwhile.
          if (gold >= static_cast<float>(GetCacheBoxMaxGold())) IncreaseCacheBoxMaxGold();
          // Follows the order of Collect: the cap is raised while the bank still counts as full,
          // and the pay is read before the amount is set to 0.
          const std::int32_t pay = 2 * finalGoldAmount();
          LS::Set(SKe::PiggBankGoldAmount, 0.f);
          Wallet::StoreEarnedGold(pay);
        }
      },
      AdsPlacement::PiggyBankRewarded, true);
}

// Checks every 0.2 s until no popup is open or there is no navigation, then waits another 0.5 s
// before unlocking gameplay.
engine::Routine PiggyBankService::UnlockWatcher() {
  for (;;) {
    co_await engine::WaitForSeconds(kWatchStepSeconds);
    UINavigation* navigation = engine::FindObjectOfType<UINavigation>();
    if (!navigation || !navigation->IsAnyPopupOpen()) break;
  }
  co_await engine::WaitForSeconds(kWatchRestSeconds);
  Bootstrap::UnlockGameplay();
}

engine::Routine PiggyBankService::RedrawRoutine() {
  // Runs alongside this routine, so if the popups close early gameplay unlocks about 0.7 s later
  // at most, without waiting for the 6.6 s sequence below to finish.
  StartRoutine(UnlockWatcher());
  co_await engine::WaitForSeconds(kOpenSeconds);
  try {
    if (currentFull && currentFull->activeSelf()) SetOpen(currentFull, false);
    if (currentNotFull && currentNotFull->activeSelf()) SetOpen(currentNotFull, false);
  } catch (...) {
  }
  co_await engine::WaitForSeconds(kCloseSeconds);
  // An exception from the popup is swallowed so that the unlock and the redraw after it still
  // happen.
  try {
    if (auto* popup = BonusWordsPopupView::FindInstance()) popup->ButtonClick();
  } catch (...) {
  }
  Bootstrap::UnlockGameplay();
  Draw(true);
}

void PiggyBankService::DestroyAnims() {
  try {
    if (engine::GameObject* copy = currentNotFull.Get()) engine::Destroy(copy);
    if (engine::GameObject* copy = currentFull.Get()) engine::Destroy(copy);
  } catch (...) {
  }
  // Cleared outside the try, so no reference to an old copy remains even if destroying one throws.
  currentNotFull = nullptr;
  currentFull = nullptr;
}

void PiggyBankService::Draw(bool opened) {
  try {
    DestroyAnims();
    const bool full = IsFull();
    // Copies a template under the same parent and at the same position, and leaves the template
    // unchanged. A missing template gives null, which the code below accepts.
    auto copy = [](const engine::Ref<engine::GameObject>& original, bool active) -> engine::GameObject* {
      engine::GameObject* source = original.Get();
      if (!source) return nullptr;
      engine::GameObject* made = engine::Instantiate(*source, source->parent());
      made->transform().SetLocalPosition(source->transform().localPosition());
      made->transform().SetLocalScale({1.f, 1.f});
      made->SetActive(active);
      return made;
    };
    // Both copies are made, but only the one that matches the bank's state is active.
    currentNotFull = copy(cacheNotFull, !full);
    currentFull = copy(cacheFull, full);
    RefreshTexts();
    if (opened) {
      SetOpen(currentNotFull, false);
      SetOpen(currentFull, false);
    }
    engine::GameObject* shown = full ? currentFull.Get() : currentNotFull.Get();
    if (shown) {
      // The picture that stays pops in.
      shown->transform().SetLocalScale({0.f, 0.f});
      engine::Tweens::Scale(shown->transform(), 1.f, 0.5f);
    }
    if (!full) {
      SetText(text, TextOrEmpty(TextNames::ingame269));
      if (engine::CanvasGroup* group = bonusObjects.Get()) TweenShortcuts::Fade(*group, 1.f, 0.5f);
    } else {
      // A full bank hides these objects at once, while a bank with room fades them in.
      if (engine::CanvasGroup* group = bonusObjects.Get()) group->SetAlpha(0.f);
      SetText(text, TextOrEmpty(TextNames::ingame270));
      if (BonusWords* button = bonuswords ? bonuswords.Get() : BonusWords::Find()) button->ToFull();
    }
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "PiggyBankService.Draw");
  }
}
