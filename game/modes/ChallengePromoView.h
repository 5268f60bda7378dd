#pragma once
// The challenge promotion's popup: the current daily challenge or the next expedition, with the way
// straight into it (the expedition's ticket bought with gold when none is held). Opened only by the
// promotion button.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/content/Location.h"
#include "game/core/PopupView.h"
#include "game/modes/ChallengeViewParts.h"
#include "game/modes/Expedition.h"
#include "game/storage/Challenge.h"

class ChallengePromoView : public PopupView<ChallengePromoView> {
 public:
  static constexpr std::string_view ViewName = "ChallengePromoView";

  ChallengePromoView() = default;
  ChallengePromoView(const ChallengePromoView&) = default;

  // The kind the button chose for the next opening.
  static bool IsExpeditionKind;

  // Scene data.
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::CanvasGroup> shade;
  engine::Ref<engine::Button> backgroundButton, dailyButton, expeditionBuyButton, expeditionGoButton;
  engine::Ref<engine::GameObject> dailyLogo, expeditionLogo, dailyContainer, expeditionContainer;
  engine::Ref<engine::Text> feeText, dailyTitle;
  engine::Ref<Expedition> expeditionCard;

  std::optional<Challenge> promoted;
  std::shared_ptr<Location> location;

  static constexpr float kShadeAlpha = 0.77254903f;
  static constexpr float kDrawSeconds = 0.4f;

  void DrawDaily();
  void DrawExpedition();
  // The background: the popup shrinks away and closes.
  void Close();
  void DailyGo();
  // Without a ticket the fee is spent first; nothing happens when the wallet refuses.
  void ExpeditionGo();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(content, shade, backgroundButton, dailyButton, expeditionBuyButton, expeditionGoButton, dailyLogo,
      expeditionLogo, dailyContainer, expeditionContainer, feeText, dailyTitle, expeditionCard);
  }

 private:
  void ReportStarted();
  ChallengeViewParts::Listeners listeners;
  bool closing = false;
};
