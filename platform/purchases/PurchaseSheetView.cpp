/*
 * Builds the confirm sheet from shapes, labels and buttons under its own root canvas and turns
 * taps into one hook call. Buy, Cancel and a tap on the dimmed surroundings go through Answer,
 * which removes the sheet; any other removal reaches OnDestroy. Both paths share the answered_
 * flag, so whichever comes first silences the other.
 */
#include "platform/purchases/PurchaseSheetView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectPlacement.h"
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

const Color kInk = Color::FromRgb(0x1C2833);
const Color kMuted = Color::FromRgb(0x5D6D7E);
const Color kBuy = Color::FromRgb(0x1E8449);

}  // namespace

PurchaseSheetView* PurchaseSheetView::Show(const Details& details, Hooks hooks) {
  GameObject* root = RootCanvas("StoreConfirmSheet", kSortingOrder);

  GameObject* overlay = GameObject::Create("Overlay", root);
  engine::RectPlacement::Stretch(overlay->transform());
  overlay->AddComponent<engine::Shape>()->SetColor(Color(0.f, 0.f, 0.f, 0.55f));
  // This button spans the screen behind the sheet, so it receives the taps beside the sheet, which
  // count as Cancel.
  auto* outside = overlay->AddComponent<engine::Button>();

  // The sheet: the full width of the screen, its lower rounded corners below the bottom edge.
  GameObject* sheet = Centered("Sheet", overlay, Vector2{0, -960 + 380 - 30}, Vector2{1080, 820});
  auto* panel = sheet->AddComponent<engine::Shape>();
  panel->SetColor(Color::FromRgb(0xFBFCFC));
  // The sheet's centre is at -960 + 380 - 30 = -610 and its height is 820, so it reaches down to
  // -1020. That is 60 below the edge at -960, enough to hide corners of radius 48.
  panel->SetCornerRadius(48);
  sheet->AddComponent<engine::Button>();  // taps on the sheet stay on it

  GameObject* grip = Centered("Grip", sheet, Vector2{0, 375}, Vector2{140, 14});
  auto* gripShape = grip->AddComponent<engine::Shape>();
  gripShape->SetColor(Color::FromRgb(0xCCD1D1));
  gripShape->SetCornerRadius(7);
  // The grip is decoration: taps on it pass to the sheet beneath.
  gripShape->SetRaycastTarget(false);

  Label(Centered("Store", sheet, Vector2{0, 300}, Vector2{960, 70}), "Sandbox Store", 40, kMuted);
  Label(Centered("Title", sheet, Vector2{0, 200}, Vector2{960, 100}), details.title, 60, kInk);
  Label(Centered("Price", sheet, Vector2{0, 90}, Vector2{960, 100}), details.priceString, 72, kInk);
  Label(Centered("Note", sheet, Vector2{0, 0}, Vector2{960, 60}), "Test purchase: no money is charged.", 36,
        kMuted);

  // The view sits on the root, so destroying its game object takes the overlay and the sheet with
  // it.
  auto* view = root->AddComponent<PurchaseSheetView>();
  view->hooks_ = std::move(hooks);
  // The click handlers hold this reference and check it, so a click arriving after the view is
  // gone does nothing.
  const engine::Ref<PurchaseSheetView> ref(view);
  Pill("ButtonBuy", sheet, Vector2{0, -120}, Vector2{880, 130}, "Buy", kBuy, Color::white, 50)->onClick().Add([ref] {
    if (PurchaseSheetView* v = ref.Get()) v->Buy();
  });
  Pill("ButtonCancel", sheet, Vector2{0, -265}, Vector2{880, 110}, "Cancel", Color::FromRgb(0xEAEDED), kInk, 50)
      ->onClick()
      .Add([ref] {
        if (PurchaseSheetView* v = ref.Get()) v->Cancel();
      });
  outside->onClick().Add([ref] {
    if (PurchaseSheetView* v = ref.Get()) v->Cancel();
  });
  return view;
}

namespace {
void Run(const std::function<void()>& hook, const char* what) { adviews::RunHook(hook, "store sheet", what); }
}  // namespace

void PurchaseSheetView::Answer(const std::function<void()>& hook, const char* what) {
  if (answered_) return;
  // Set before the destruction, so that OnDestroy does not report the removal as well.
  answered_ = true;
  engine::Destroy(&gameObject());
  Run(hook, what);
}

void PurchaseSheetView::Buy() { Answer(hooks_.bought, "buy"); }
void PurchaseSheetView::Cancel() { Answer(hooks_.cancelled, "cancel"); }

void PurchaseSheetView::OnDestroy() {
  // Already answered means that this removal is the one Answer asked for.
  if (answered_) return;
  answered_ = true;
  Run(hooks_.gone, "removal");
}

}  // namespace platform
