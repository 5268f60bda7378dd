#pragma once
// The piggy bank: every bonus and secret word the player finds drops gold into it, up to a cap; the
// bonus-words popup shows it and empties it (collect, or collect twice after a rewarded video), and
// each collect of a full bank raises the cap up to the profile's ceiling. The gold is read from
// storage every time, so a value a cloud restore wrote is the one the next word adds to. Main thread.
#include <cstdint>

#include "engine/fx/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/AdViewResult.h"
#include "game/core/BrindleSingleton.h"

#include "game/gameplay/powerups/BonusWords.h"

class PiggyBankService : public BrindleSingleton<PiggyBankService> {
 public:
  PiggyBankService() = default;
  PiggyBankService(const PiggyBankService&) = default;

  // Scene data.
  engine::Ref<BonusWords> bonuswords;
  engine::Ref<engine::Button> buyButton, x2buyButton;
  engine::Ref<engine::GameObject> gem, x2gem;
  engine::Ref<engine::Text> goldAmountText, x2goldAmountText, collectText, x2collectText, text;
  engine::Ref<engine::CanvasGroup> bonusObjects;
  // The two bank pictures, templates of the copies drawn in the popup.
  engine::Ref<engine::GameObject> cacheNotFull, cacheFull;
  engine::Ref<engine::GameObject> currentNotFull, currentFull;

  // The stored gold in the bank.
  static float GoldAmount();
  // The cap: the stored one, or the profile's first cap while it was never raised.
  static std::int32_t GetCacheBoxMaxGold();
  static void IncreaseCacheBoxMaxGold();
  // The gold rounded to a whole number, halves to even.
  static std::int32_t finalGoldAmount();
  static bool IsFull() { return GoldAmount() >= static_cast<float>(GetCacheBoxMaxGold()); }

  // Adds a bonus (or secret) word's gold up to the cap; the bank that just became full opens the
  // bonus-words popup in single play and shows the button full in every mode.
  void BonusWordFound(bool isSecret);
  void Draw(bool opened);
  void DestroyAnims();
  void OnBuyButtonClick();
  void OnBuy2xButtonClick();

  static constexpr float kOpenSeconds = 6.f;
  static constexpr float kCloseSeconds = 0.6f;
  static constexpr float kWatchStepSeconds = 0.2f;
  static constexpr float kWatchRestSeconds = 0.5f;

 protected:
  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(bonuswords, buyButton, x2buyButton, gem, x2gem, goldAmountText, x2goldAmountText, collectText, x2collectText,
      text, bonusObjects, cacheNotFull, cacheFull, currentNotFull, currentFull);
  }

 private:
  // Pays the bank (twice for the double) and empties it; false when it was empty.
  bool Collect(bool twice);
  void RefreshTexts();
  engine::Routine StartRoutineAfterLoad();
  engine::Routine RedrawRoutine();
  engine::Routine UnlockWatcher();
  static void SetOpen(const engine::Ref<engine::GameObject>& copy, bool open);
};
