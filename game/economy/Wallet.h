#pragma once
// The one place where the player's gold and power-ups are held, earned and spent, and the gold
// counter of the menu that shows the balance. The balances live only in local storage: every read
// goes to the store and every write is stored at once (the keys are saved remotely, so cloud save's
// journal sees each one). Short of gold, spending opens the shop in its no-gold context. Two effects
// show earned gold on the counter: the "+{0}" flash of its number and gem copies flying from a picture
// on screen (ScreenGem) into its coin icon. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleSingleton.h"
#include "game/economy/GoldAnimationType.h"
#include "game/storage/PowerUpType.h"
#include "game/storage/StorageKey.h"

class Wallet : public BrindleSingleton<Wallet> {
 public:
  Wallet() = default;
  Wallet(const Wallet&) = default;

  // The hand-over of the flying-gems effect: the caller sets the gem picture on screen (and the
  // scale of the flying copies when not 1) right before EarnedGold with FlyingGems. Each effect
  // takes the pair once when it starts and clears it after its last copy, unless a later caller
  // has set another picture meanwhile.
  static engine::Ref<engine::GameObject> ScreenGem;
  static float GemScale;

  // Scene data: the counter's number, the container of the flying copies and the coin icon they
  // fly into (other effects fly to it too).
  engine::Ref<engine::Text> coinAmountText;
  engine::Ref<engine::GameObject> UI;
  engine::Ref<engine::RectTransform> CoinIconTransform;

  // Adds the amount (a negative one adds nothing) to the stored gold and shows it: NoAnimation
  // refreshes the counter, LevelComplete flashes "+{0}", FlyingGems launches the gems from
  // ScreenGem (nothing is shown without one).
  void EarnedGold(std::int32_t goldAmount, GoldAnimationType goldAnimation);
  // The two halves of EarnedGold, for rewards whose effect plays later than the decision that pays
  // them: StoreEarnedGold adds the amount to the stored gold and shows nothing (the counter keeps its
  // number until an effect or a refresh), ShowEarnedGold plays the effect of gold already stored.
  static void StoreEarnedGold(std::int32_t goldAmount);
  void ShowEarnedGold(std::int32_t goldAmount, GoldAnimationType goldAnimation);
  // Pays the amount when the balance covers it; otherwise opens the shop with NoGoldContext and
  // answers false, changing nothing.
  bool SpendGold(std::int32_t goldAmount);
  // Uses one owned copy of the power-up, else pays its price in gold; short of gold it opens the
  // shop and answers false.
  bool BuyPowerUp(PowerUpType type);
  // The owned count; 0 for a type without a key.
  static std::int32_t PowerUpAmount(PowerUpType type);
  // Adds a signed amount to the owned count, never going below 0; nothing for a type without a key.
  void AddPowerUpAmount(PowerUpType type, std::int32_t amount);
  // Hints, targeted hints and wands (incense is not counted).
  static std::int32_t TotalPowerUpAmount();
  // The gold price of one power-up; 0 for a type without one.
  static std::int32_t PowerUpPrice(PowerUpType type);
  // Subscribes to every change of the power-up's stored count; none for a type without a key.
  std::optional<engine::EventHandle> AddPowerUpAmountListener(PowerUpType type, std::function<void(std::int32_t)> listener);
  void RemovePowerUpAmountListener(PowerUpType type, engine::EventHandle handle);
  // Writes the stored balance into the counter as a plain decimal number.
  void UpdateGoldText();
  // An owned copy of the type, or a balance of at least the amount.
  bool CanAfford(std::int32_t goldAmount, PowerUpType type) const;
  // The "+{0}" flash of the counter.
  void LevelCompleteAnimation(std::int32_t goldAmount);

  // The stored balance.
  static std::int32_t Gold();
  // The storage key of a power-up's count; none for None and unknown values.
  static StorageKey<std::int32_t>* GetPowerupKey(PowerUpType type);

  // Raised with the stored balance whenever the counter is refreshed.
  engine::Event<std::int32_t> GoldChanged;

  // The running "+{0}" flash, or none.
  std::shared_ptr<engine::Sequence> currentPlusAnim;

  // Effect timing.
  static constexpr float kPlusFadeSeconds = 0.5f;
  static constexpr float kPlusHoldSeconds = 2.f;
  static constexpr float kGemFlySeconds = 1.f;
  static constexpr int kMinGems = 5;
  static constexpr int kMaxGems = 10;

 protected:
  void Awake() override;
  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton<Wallet>::VisitRefs(v);
    v(coinAmountText, UI, CoinIconTransform);
  }

 private:
  void InsertedGoldAnimation(std::int32_t goldAmount);
  engine::Routine FlyingGems(std::int32_t goldAmount);
  void LaunchGem(engine::GameObject& source, float scale);
  // Marks the shop's no-gold context and opens it through navigation (nothing without a shop).
  void OpenShop();
  static void StoreGold(std::int32_t balance);
};
