/*
 * Moves the player's gold and power-up counts in local storage and keeps the menu's counter in
 * step with them. A change is stored first and shown afterwards, so an effect that is cut short
 * never costs the player anything. The flying gems end in the "+" flash, and the flash ends in
 * UpdateGoldText, which puts the real balance back on the counter. Effects run over many frames,
 * so they hold references and check them again before use. ScreenGem and GemScale are shared by
 * all callers and are copied when an effect starts.
 */
#include "game/economy/Wallet.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Random.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/config/Config.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/UINavigation.h"
#include "game/economy/ShopPopupView.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

engine::Ref<engine::GameObject> Wallet::ScreenGem;
float Wallet::GemScale = 1.f;

namespace {
// The constant exists only so that the hook is registered during static initialisation. The hook
// puts the shared statics back to their defaults on a process reset.
const bool kResetHooked = engine::OnProcessReset([] {
  Wallet::ScreenGem = nullptr;
  Wallet::GemScale = 1.f;
});

// A sum past the stored type's range stays at its largest value instead of wrapping negative.
std::int32_t ClampedSum(std::int64_t a, std::int64_t b) {
  // The addition runs in 64 bits and is narrowed only after the clamp: 2147483647 + 500 gives
  // 2147483647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + b, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::int32_t Wallet::Gold() { return LS::Get(SKe::GoldAmount); }

// Writes only. The counter stays as it was until the caller runs UpdateGoldText or an effect does.
void Wallet::StoreGold(std::int32_t balance) { LS::Set(SKe::GoldAmount, balance); }

StorageKey<std::int32_t>* Wallet::GetPowerupKey(PowerUpType type) {
  switch (type) {
    case PowerUpType::Hint: return &SKe::HintAmount;
    case PowerUpType::TargetedHint: return &SKe::TargetedHintAmount;
    case PowerUpType::Wand: return &SKe::WandAmount;
    case PowerUpType::Incense: return &SKe::InsenceAmount;
    // Callers must check for null, which stands for a type that has no stored count.
    default: return nullptr;
  }
}

void Wallet::Awake() {
  BrindleSingleton<Wallet>::Awake();
  UpdateGoldText();
}

// The counter may be wired after the wallet was created; it shows the balance from its first frame.
void Wallet::Start() {
  BrindleSingleton<Wallet>::Start();
  UpdateGoldText();
}

void Wallet::EarnedGold(std::int32_t goldAmount, GoldAnimationType goldAnimation) {
  StoreEarnedGold(goldAmount);
  ShowEarnedGold(goldAmount, goldAnimation);
}

void Wallet::StoreEarnedGold(std::int32_t goldAmount) {
  // A negative amount counts as 0, so earning can never lower the balance.
  StoreGold(ClampedSum(Gold(), std::max<std::int32_t>(goldAmount, 0)));
}

// Leaves the balance alone: the amount only sets the number in the flash and how many gems fly.
void Wallet::ShowEarnedGold(std::int32_t goldAmount, GoldAnimationType goldAnimation) {
  switch (goldAnimation) {
    case GoldAnimationType::NoAnimation:
      UpdateGoldText();
      break;
    case GoldAnimationType::LevelComplete:
      InsertedGoldAnimation(goldAmount);
      break;
    case GoldAnimationType::FlyingGems:
      // Without a picture the counter is not refreshed either, and keeps its old number until the
      // next refresh.
      if (ScreenGem) StartRoutine(FlyingGems(goldAmount));
      break;
    // Shows nothing here; the gold is already stored and appears with the next refresh.
    case GoldAnimationType::LevelCompleteWithReward:
      break;
  }
}

bool Wallet::SpendGold(std::int32_t goldAmount) {
  const std::int32_t balance = Gold();
  if (balance < goldAmount) {
    OpenShop();
    return false;
  }
  // The amount is widened before it is negated, because the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  StoreGold(ClampedSum(balance, -std::int64_t{goldAmount}));
  UpdateGoldText();
  return true;
}

bool Wallet::BuyPowerUp(PowerUpType type) {
  // An owned copy is used before any gold: with one hint left the count drops to 0 and the balance
  // stays, while the next hint costs its price.
  if (type != PowerUpType::None && PowerUpAmount(type) >= 1) {
    AddPowerUpAmount(type, -1);
    return true;
  }
  const std::int32_t price = PowerUpPrice(type);
  const std::int32_t balance = Gold();
  if (balance < price) {
    OpenShop();
    return false;
  }
  StoreGold(ClampedSum(balance, -std::int64_t{price}));
  UpdateGoldText();
  return true;
}

std::int32_t Wallet::PowerUpAmount(PowerUpType type) {
  StorageKey<std::int32_t>* key = GetPowerupKey(type);
  return key ? LS::Get(*key) : 0;
}

void Wallet::AddPowerUpAmount(PowerUpType type, std::int32_t amount) {
  StorageKey<std::int32_t>* key = GetPowerupKey(type);
  if (!key) return;
  // The sum is held within the stored type first and then floored at 0: 2 owned and -5 added gives
  // -3, stored as 0.
  LS::Set(*key, std::max(ClampedSum(LS::Get(*key), amount), 0));
}

std::int32_t Wallet::TotalPowerUpAmount() {
  return PowerUpAmount(PowerUpType::Hint) + PowerUpAmount(PowerUpType::TargetedHint) + PowerUpAmount(PowerUpType::Wand);
}

std::int32_t Wallet::PowerUpPrice(PowerUpType type) {
  switch (type) {
    case PowerUpType::Hint: return Config::HintPrice();
    case PowerUpType::TargetedHint: return Config::TargetedHintPrice();
    case PowerUpType::Wand: return Config::WandPrice();
    default: return 0;
  }
}

std::optional<engine::EventHandle> Wallet::AddPowerUpAmountListener(PowerUpType type,
                                                                   std::function<void(std::int32_t)> listener) {
  StorageKey<std::int32_t>* key = GetPowerupKey(type);
  // An empty function is turned away here, since calling one later would throw when the count
  // changes.
  if (!key || !listener) return std::nullopt;
  return LS::RegisterListenerOn(*key, std::function<void(const std::int32_t&)>(
                                          [listener = std::move(listener)](const std::int32_t& count) { listener(count); }));
}

void Wallet::RemovePowerUpAmountListener(PowerUpType type, engine::EventHandle handle) {
  // The handle belongs to the key it was registered on, so the type must be the one given when
  // subscribing.
  if (StorageKey<std::int32_t>* key = GetPowerupKey(type)) LS::RemoveListenerOn(*key, handle);
}

void Wallet::UpdateGoldText() {
  const std::int32_t balance = Gold();
  if (engine::Text* text = coinAmountText.Get()) text->SetText(std::to_string(balance));
  // Raised even when no counter is wired, so other listeners do not depend on the text.
  GoldChanged.Invoke(balance);
}

bool Wallet::CanAfford(std::int32_t goldAmount, PowerUpType type) const {
  // The same test as in BuyPowerUp when the amount is the type's price, but it changes nothing and
  // opens no shop. With None only the gold counts.
  return (type != PowerUpType::None && PowerUpAmount(type) >= 1) || Gold() >= goldAmount;
}

void Wallet::LevelCompleteAnimation(std::int32_t goldAmount) { InsertedGoldAnimation(goldAmount); }

void Wallet::OpenShop() {
  // Set before the popup is asked to open, so the context already holds when it appears.
  ShopPopupView::NoGoldContext = true;
  UINavigation* navigation = UINavigation::Exists() ? UINavigation::Instance() : UINavigation::FindInstance();
  if (!navigation) return;
  try {
    navigation->OpenPopup<ShopPopupView>();
  } catch (const std::out_of_range&) {
    // A scene without the shop: the player stays where they are.
    engine::Log::Info("No shop in the scene to open");
  } catch (...) {
    // Failures stop here, so SpendGold and BuyPowerUp still answer false instead of throwing at
    // their callers.
    DescriptiveError::Log(std::current_exception(), "Wallet.OpenShop");
  }
}

void Wallet::InsertedGoldAnimation(std::int32_t goldAmount) {
  // Two flashes would fade and rewrite the same text against each other, so the running one is
  // ended first. An error while ending it is ignored, so that the new flash still plays.
  if (currentPlusAnim) {
    try {
      currentPlusAnim->Kill(false);
    } catch (...) {
    }
    currentPlusAnim.reset();
  }
  engine::Text* text = coinAmountText.Get();
  if (!text) return;
  // The callbacks run seconds later, when the text or the wallet may be destroyed; references let
  // them notice.
  engine::Ref<engine::Text> textRef(text);
  engine::Ref<Wallet> self(this);
  auto sequence = engine::Tweens::NewSequence();
  // The number is swapped only while the text is invisible. Fade out 0.5, "+" amount in 0.5, hold
  // 2, out 0.5, balance in 0.5: four seconds in all, with the balance written at 3.5.
  sequence->Append(engine::Tweens::Fade(*text, 0.f, kPlusFadeSeconds));
  sequence->AppendCallback([textRef, goldAmount] {
    if (engine::Text* t = textRef.Get()) t->SetText("+" + std::to_string(goldAmount));
  });
  sequence->Append(engine::Tweens::Fade(*text, 1.f, kPlusFadeSeconds));
  sequence->AppendInterval(kPlusHoldSeconds);
  sequence->Append(engine::Tweens::Fade(*text, 0.f, kPlusFadeSeconds));
  sequence->AppendCallback([self] {
    // Reads the balance at that moment, so gold earned or spent during the flash is included.
    if (Wallet* wallet = self.Get()) wallet->UpdateGoldText();
  });
  sequence->Append(engine::Tweens::Fade(*text, 1.f, kPlusFadeSeconds));
  // Ties the sequence to the text's lifetime.
  sequence->SetTarget(text).SetLink([textRef] { return static_cast<bool>(textRef); });
  currentPlusAnim = sequence;
}

engine::Routine Wallet::FlyingGems(std::int32_t goldAmount) {
  // One effect, one source: a caller that hands over another picture while these copies launch
  // starts its own effect and keeps its own picture.
  const engine::Ref<engine::GameObject> source = ScreenGem;
  const float scale = GemScale;
  if (!source) co_return;
  // Between 5 and 10 copies whatever the amount: 3 gold sends 5, 7 sends 7 and 500 sends 10.
  const int copies = std::max(kMinGems, std::min<int>(goldAmount, kMaxGems));
  for (int i = 0; i < copies; ++i) {
    // Looked up anew for each copy, because the picture can be destroyed during the waits. The
    // sounds and the final flash then go on without further copies.
    if (engine::GameObject* gem = source.Get()) {
      try {
        LaunchGem(*gem, scale);
      } catch (...) {
        // One failed copy must not end the routine, or the picture would never be handed back and
        // the flash would not play.
        DescriptiveError::Log(std::current_exception(), "Wallet.FlyingGems");
      }
    }
    if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::Coins4);
    // Uneven gaps between launches; ten copies take between 0.1 and 1.5 seconds to leave.
    co_await engine::WaitForSeconds(engine::Random::Range(0.01f, 0.15f));
  }
  // Cleared only while the shared picture is still the one this effect took; a newer caller's
  // picture and scale stay for its own effect.
  if (ScreenGem.Get() == source.Get()) {
    ScreenGem = nullptr;
    GemScale = 1.f;
  }
  // Starts after the last launch and its wait, not after the last landing, so late gems may still
  // be flying.
  InsertedGoldAnimation(goldAmount);
}

void Wallet::LaunchGem(engine::GameObject& source, float scale) {
  engine::GameObject* parent = UI.Get();
  engine::RectTransform* coin = CoinIconTransform.Get();
  if (!parent || !coin) return;
  engine::GameObject* copy = engine::Instantiate(source, parent, false);
  // Only the gem picture itself flies.
  for (engine::GameObject* child : copy->GetChildren()) engine::Destroy(child);
  engine::RectTransform& t = copy->transform();
  // Rotations are set relative to the parent, so its own rotation is taken off: a source at 30
  // under a parent at 10 gets 20.
  const float parentRotation = t.parent() ? t.parent()->rotation() : 0.f;
  t.SetPosition(source.transform().position());
  t.SetLocalRotation(source.transform().rotation() - parentRotation);
  t.SetLocalScale(engine::Vector2{scale, scale});
  const float width = t.rect().width;
  // Shrinks or grows the copy to the coin's width: a coin 40 wide and a copy 80 wide give 0.5. A
  // copy without width keeps its scale, which avoids dividing by zero.
  const float endScale = width > 0 ? coin->rect().width / width : scale;
  // Turning and scaling end just before the one-second flight, so the copy matches the icon when
  // it lands.
  engine::Tweens::Rotate(t, coin->rotation() - parentRotation, 0.99f);
  engine::Tweens::Scale(t, endScale, 0.99f);
  if (auto* image = copy->GetComponent<engine::Graphic>()) {
    auto alpha = engine::Tweens::NewSequence();
    // Hides the copy at first, so it leaves the source unseen and fades in on its way, from 0.3 to
    // 0.9 seconds. The steps add up to 1.1 seconds, longer than the flight, so landing cuts the
    // last fade short.
    alpha->Append(engine::Tweens::Fade(*image, 0.f, 0.1f));
    alpha->Append(engine::Tweens::Fade(*image, 0.f, 0.2f));
    alpha->Append(engine::Tweens::Fade(*image, 1.f, 0.6f));
    alpha->Append(engine::Tweens::Fade(*image, 0.f, 0.2f));
    engine::Ref<engine::Graphic> imageRef(image);
    alpha->SetTarget(image).SetLink([imageRef] { return static_cast<bool>(imageRef); });
  }
  engine::Ref<engine::GameObject> flying(copy);
  // Landing is what removes the copy; it is held by reference because the scene may have destroyed
  // it earlier.
  engine::Tweens::Move(t, coin->position(), kGemFlySeconds)->OnComplete([flying] { engine::Destroy(flying.Get()); });
}
