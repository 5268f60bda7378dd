#include "platform/ads/TestAdView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/Shape.h"
#include "platform/ads/AdViewParts.h"

#include <cmath>
#include <exception>
#include <utility>

namespace platform {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace adviews;

const Color kInk = Color::FromRgb(0x2C3E50);
const Color kAccent = Color::FromRgb(0xF39C12);

void Run(const std::function<void()>& hook, const char* what) { RunHook(hook, "test ad", what); }

}  // namespace

TestAdView* TestAdView::Show(const Details& details, Hooks hooks) {
  const bool rewarded = details.format == AdFormat::Rewarded;
  GameObject* root = RootCanvas(rewarded ? "TestRewardedAd" : "TestInterstitialAd", kSortingOrder);

  GameObject* overlay = GameObject::Create("Overlay", root);
  engine::RectPlacement::Stretch(overlay->transform());
  overlay->AddComponent<engine::Shape>()->SetColor(Color(0.05f, 0.07f, 0.1f, 0.92f));  // takes every touch

  GameObject* card = Centered("Content", overlay, Vector2{0, 0}, Vector2{920, 1240});
  auto* panel = card->AddComponent<engine::Shape>();
  panel->SetGradient(Color::FromRgb(0xFDFEFE), Color::FromRgb(0xD6EAF8), 90.f);
  panel->SetCornerRadius(56);
  auto* clickArea = card->AddComponent<engine::Button>();
  clickArea->SetTargetGraphic(panel);

  GameObject* badge = Centered("Badge", card, Vector2{0, 500}, Vector2{360, 96});
  auto* badgeShape = badge->AddComponent<engine::Shape>();
  badgeShape->SetColor(kAccent);
  badgeShape->SetCornerRadius(48);
  badgeShape->SetRaycastTarget(false);
  Label(badge, "TEST AD", 48, Color::white);

  Label(Centered("Format", card, Vector2{0, 330}, Vector2{840, 120}), rewarded ? "Rewarded video" : "Interstitial",
        80, kInk);
  Label(Centered("Placement", card, Vector2{0, 200}, Vector2{840, 70}), "Placement: " + details.placement, 40, kInk);
  Label(Centered("Network", card, Vector2{0, 130}, Vector2{840, 70}), "Network: " + details.networkName, 40, kInk);
  Label(Centered("Consent", card, Vector2{0, 60}, Vector2{840, 70}),
        details.personalised ? "Personalised ads (consent given)" : "Non-personalised ads (no consent)", 36, kInk);
  Label(Centered("Note", card, Vector2{0, -60}, Vector2{840, 120}),
        "This is a sandbox ad. Nothing leaves the device.", 36, Color::FromRgb(0x5D6D7E));

  auto* view = root->AddComponent<TestAdView>();
  view->details_ = details;
  view->hooks_ = std::move(hooks);
  view->remaining_ = rewarded ? std::max(0.0, details.rewardSeconds) : 0;
  if (rewarded) {
    view->countdown_ = Label(Centered("Countdown", card, Vector2{0, -260}, Vector2{840, 110}), "", 64, kInk);
    view->ShowCountdown();
  }

  const engine::Ref<TestAdView> ref(view);
  clickArea->onClick().Add([ref] {
    if (TestAdView* v = ref.Get()) Run(v->hooks_.clicked, "click");
  });
  Pill("ButtonClose", card, Vector2{0, -480}, Vector2{420, 130}, "Close", kInk, Color::white)->onClick().Add([ref] {
    if (TestAdView* v = ref.Get()) v->Close();
  });
  return view;
}

void TestAdView::ShowCountdown() {
  engine::Text* text = countdown_.Get();
  if (!text) return;
  if (remaining_ > 0) text->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(remaining_))) + " s");
  else text->SetText("Reward earned");
}

void TestAdView::Update() {
  if (details_.format != AdFormat::Rewarded || rewardedReported_ || closed_) return;
  remaining_ -= engine::Time::unscaledDeltaTime();
  if (remaining_ <= 0) {
    remaining_ = 0;
    rewardedReported_ = true;
    Run(hooks_.rewarded, "reward");
  }
  ShowCountdown();
}

void TestAdView::Close() {
  if (closed_) return;
  closed_ = true;
  engine::Destroy(&gameObject());
  Run(hooks_.closed, "close");
}

void TestAdView::OnDestroy() {
  if (closed_) return;
  closed_ = true;
  Run(hooks_.gone, "removal");
}

void TestAdView::VisitRefs(engine::RefVisitor& visitor) {
  Behaviour::VisitRefs(visitor);
  visitor(countdown_);
}

}  // namespace platform
