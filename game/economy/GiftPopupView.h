#pragma once
// The shared reward routine of the gift popups (the butterfly's gift and the two plain gift popups):
// the backdrop darkens, a gift box appears, after 2.5 s its gem pops out, jumps down and the gold
// flies from it to the gold counter (3.7 s after the opening); 3 s after the pop the box goes, the
// backdrop clears and the popup closes itself. The gold is stored before the routine shows it (by
// the opener, or by the popup when it opens), so closing the popup early loses nothing; a popup
// switched off before its gold flew refreshes the counter instead. The menu's back button hides while
// the routine runs. Main thread only.
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/AudioService.h"
#include "game/core/PopupView.h"
#include "game/economy/Wallet.h"
#include "game/ui/MenuDisplayUtility.h"

template <class T>
class GiftPopupView : public PopupView<T> {
 public:
  // Scene data: the gift box template (with a child "Gem"), where its copy goes, the backdrop and
  // the label (scene content).
  engine::Ref<engine::GameObject> giftTemplate;
  engine::Ref<engine::GameObject> giftSpawnLocation;
  engine::Ref<engine::Graphic> shade;
  engine::Ref<engine::Text> text;

  // Runtime state: the box copy and whether the menu's back button was shown at the opening.
  engine::Ref<engine::GameObject> giftObject;
  bool backVisible = false;

  static constexpr float ShadeAlpha = 0.65f;
  static constexpr float ShadeSeconds = 1.f;
  static constexpr float GemDelay = 2.5f;
  static constexpr float GemJumpSeconds = 1.2f;
  static constexpr float CloseDelay = 3.f;
  static constexpr float GemDrop = 450.f;
  static constexpr float GemJumpHeight = 400.f;

  // The gold the routine shows.
  virtual std::int32_t Amount() const = 0;

 protected:
  GiftPopupView() = default;
  GiftPopupView(const GiftPopupView&) = default;

  // The start of each opening, before the routine: a popup that pays its own reward stores it here.
  virtual void OnOpening() {}
  // After the popup has closed itself.
  virtual void AfterClose() {}

  void OnEnable() override {
    PopupView<T>::OnEnable();
    shown = false;
    OnOpening();
    routine = this->StartRoutine(Reveal());
  }

  void OnDisable() override {
    if (!shown)
      if (Wallet* wallet = Wallet::FindInstance()) wallet->UpdateGoldText();
    if (engine::GameObject* box = giftObject.Get()) engine::Destroy(box);
    giftObject = nullptr;
    PopupView<T>::OnDisable();
  }

  void VisitRefs(engine::RefVisitor& v) override {
    PopupView<T>::VisitRefs(v);
    v(giftTemplate, giftSpawnLocation, shade, text, giftObject);
  }

 private:
  engine::Routine Reveal() {
    backVisible = MenuDisplayUtility::IsBackVisible();
    if (backVisible) MenuDisplayUtility::HideBack();
    const std::int32_t amount = Amount();
    if (engine::Graphic* backdrop = shade.Get()) engine::Tweens::Fade(*backdrop, ShadeAlpha, ShadeSeconds);
    if (engine::GameObject* original = giftTemplate.Get()) {
      engine::GameObject* box = engine::Instantiate(*original, giftSpawnLocation.Get(), false);
      box->SetActive(true);
      giftObject = box;
    }

    co_await engine::WaitForSeconds(GemDelay);
    if (engine::GameObject* box = giftObject.Get())
      if (engine::GameObject* gem = box->Find("Gem")) {
        gem->SetActive(true);
        engine::Tweens::Scale(gem->transform(), 1.f, 1.f);
        if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewReviveHeal2);
        const engine::Vector2 at = gem->transform().position();
        engine::Ref<engine::GameObject> gemRef(gem);
        engine::Ref<GiftPopupView> self(this);
        engine::Tweens::Jump(gem->transform(), {at.x, at.y - GemDrop}, GemJumpHeight, 1, GemJumpSeconds)
            ->OnComplete([gemRef, self, amount] {
              GiftPopupView* popup = self.Get();
              if (!popup || !popup->gameObject().activeInHierarchy()) return;
              popup->shown = true;
              Wallet::ScreenGem = gemRef;
              Wallet::GemScale = 1.f;
              if (Wallet* wallet = Wallet::FindInstance()) wallet->ShowEarnedGold(amount, GoldAnimationType::FlyingGems);
            });
      }

    co_await engine::WaitForSeconds(CloseDelay);
    if (engine::GameObject* box = giftObject.Get()) engine::Destroy(box);
    giftObject = nullptr;
    engine::Ref<GiftPopupView> self(this);
    auto finish = [self] {
      if (GiftPopupView* popup = self.Get()) popup->CloseItself();
    };
    if (engine::Graphic* backdrop = shade.Get())
      engine::Tweens::Fade(*backdrop, 0.f, 0.2f)->OnComplete(finish);
    else
      finish();
  }

  void CloseItself() {
    try {
      if (UINavigation* navigation = this->Navigation()) navigation->ClosePopup(this->ViewId());
    } catch (...) {
      engine::Log::Info("The gift popup was closed already");
    }
    this->gameObject().SetActive(false);
    AfterClose();
    if (backVisible) MenuDisplayUtility::ShowBack();
  }

  engine::RoutineHandle routine;
  bool shown = false;
};
