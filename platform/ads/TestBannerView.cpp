#include "platform/ads/TestBannerView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "platform/ads/AdViewParts.h"

#include <exception>
#include <utility>

namespace platform {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace adviews;

}  // namespace

TestBannerView* TestBannerView::Show(BannerPosition position, const std::string& networkName, Hooks hooks) {
  GameObject* root = RootCanvas("TestBannerAd", kSortingOrder);
  GameObject* strip = GameObject::Create("Banner", root);
  const float edge = position == BannerPosition::Bottom ? 0.f : 1.f;
  strip->transform().SetAnchors(Vector2{0, edge}, Vector2{1, edge});
  strip->transform().SetPivot(Vector2{0.5f, edge});
  strip->transform().SetAnchoredPosition(Vector2{0, 0});
  strip->transform().SetSizeDelta(Vector2{0, kHeight});
  auto* fill = strip->AddComponent<engine::Shape>();
  fill->SetGradient(Color::FromRgb(0x1B2631), Color::FromRgb(0x34495E), 0.f);
  auto* button = strip->AddComponent<engine::Button>();
  button->SetTargetGraphic(fill);

  GameObject* badge = Centered("Badge", strip, Vector2{-380, 0}, Vector2{200, 70});
  auto* badgeShape = badge->AddComponent<engine::Shape>();
  badgeShape->SetColor(Color::FromRgb(0xF39C12));
  badgeShape->SetCornerRadius(35);
  badgeShape->SetRaycastTarget(false);
  Label(badge, "TEST AD", 32, Color::white);
  Label(Centered("Label", strip, Vector2{120, 0}, Vector2{760, 120}), "Sandbox banner \xC2\xB7 " + networkName, 40,
        Color::white);

  auto* view = root->AddComponent<TestBannerView>();
  view->hooks_ = std::move(hooks);
  const engine::Ref<TestBannerView> ref(view);
  button->onClick().Add([ref] {
    TestBannerView* v = ref.Get();
    if (!v || !v->hooks_.clicked) return;
    try {
      v->hooks_.clicked();
    } catch (const std::exception& e) {
      engine::Log::Error("test banner: the click hook failed: {}", e.what());
    }
  });
  return view;
}

void TestBannerView::Hide() {
  if (hidden_) return;
  hidden_ = true;
  engine::Destroy(&gameObject());
}

void TestBannerView::OnDestroy() {
  if (hidden_ || !hooks_.gone) return;
  hidden_ = true;
  try {
    hooks_.gone();
  } catch (const std::exception& e) {
    engine::Log::Error("test banner: the removal hook failed: {}", e.what());
  }
}

}  // namespace platform
