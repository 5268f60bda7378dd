#include "platform/signin/SignInSheet.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdViewParts.h"

#include <utility>

namespace platform {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using adviews::Centered;
using adviews::Label;

const Color kInk = Color::FromRgb(0x2C3E50);
const Color kMuted = Color::FromRgb(0x6C7A89);
const Color kAccent = Color::FromRgb(0x2E86C1);

engine::Button* SheetButton(const char* name, GameObject* parent, float y, const char* caption, Color fill, Color ink) {
  GameObject* o = Centered(name, parent, Vector2{0, y}, Vector2{820, 140});
  auto* bg = o->AddComponent<engine::Shape>();
  bg->SetColor(fill);
  bg->SetCornerRadius(70);
  auto* button = o->AddComponent<engine::Button>();
  button->SetTargetGraphic(bg);
  Label(o, caption, 50, ink)->SetFontStyle(engine::FontStyle::Bold);
  return button;
}

}  // namespace

SignInSheet* SignInSheet::Show(const SignInSheetRequest& request, std::function<void(bool)> answer) {
  GameObject* root = adviews::RootCanvas("SandboxSignInSheet", kSortingOrder);
  GameObject* overlay = GameObject::Create("Overlay", root);
  engine::RectPlacement::Stretch(overlay->transform());
  overlay->AddComponent<engine::Shape>()->SetColor(Color(0.02f, 0.04f, 0.08f, 0.6f));  // takes the touches behind it

  // The sheet rises from the bottom edge, as a phone's account sheet does.
  GameObject* sheet = GameObject::Create("Content", overlay);
  auto& rt = sheet->transform();
  rt.SetAnchors(Vector2{0.5f, 0}, Vector2{0.5f, 0});
  rt.SetPivot(Vector2{0.5f, 0});
  rt.SetAnchoredPosition(Vector2{0, -60});
  rt.SetSizeDelta(Vector2{1040, 1060});
  auto* panel = sheet->AddComponent<engine::Shape>();
  panel->SetColor(Color::white);
  panel->SetCornerRadius(64);

  GameObject* handle = Centered("Handle", sheet, Vector2{0, 480}, Vector2{140, 14});
  auto* grip = handle->AddComponent<engine::Shape>();
  grip->SetColor(Color::FromRgb(0xD5DBDB));
  grip->SetCornerRadius(7);

  GameObject* badge = Centered("Badge", sheet, Vector2{0, 390}, Vector2{440, 80});
  auto* badgeShape = badge->AddComponent<engine::Shape>();
  badgeShape->SetColor(Color::FromRgb(0xFCF3CF));
  badgeShape->SetCornerRadius(40);
  Label(badge, "SANDBOX SIGN-IN", 36, Color::FromRgb(0x9A7D0A))->SetFontStyle(engine::FontStyle::Bold);

  Label(Centered("Title", sheet, Vector2{0, 280}, Vector2{940, 100}), "Sign in with " + request.provider, 62, kInk)
      ->SetFontStyle(engine::FontStyle::Bold);

  // The account row: an initial in a circle, the name and the address.
  GameObject* account = Centered("Account", sheet, Vector2{0, 120}, Vector2{900, 170});
  auto* card = account->AddComponent<engine::Shape>();
  card->SetColor(Color::FromRgb(0xF4F6F7));
  card->SetCornerRadius(40);
  GameObject* initial = Centered("Initial", account, Vector2{-360, 0}, Vector2{120, 120});
  auto* circle = initial->AddComponent<engine::Shape>();
  circle->SetColor(kAccent);
  circle->SetKind(engine::Shape::Kind::Circle);
  Label(initial, request.displayName.empty() ? "?" : request.displayName.substr(0, 1), 60, Color::white)
      ->SetFontStyle(engine::FontStyle::Bold);
  auto* name = Label(Centered("Name", account, Vector2{80, 32}, Vector2{680, 70}), request.displayName, 46, kInk);
  name->SetAlignment(engine::TextAnchor::MiddleLeft);
  name->SetFontStyle(engine::FontStyle::Bold);
  Label(Centered("Email", account, Vector2{80, -34}, Vector2{680, 60}), request.email, 36, kMuted)
      ->SetAlignment(engine::TextAnchor::MiddleLeft);

  auto* note = Label(Centered("Note", sheet, Vector2{0, -30}, Vector2{880, 110}),
                     "A test account of the sandbox. Nothing leaves this device.", 34, kMuted);
  note->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

  auto* view = root->AddComponent<SignInSheet>();
  view->answer_ = std::move(answer);
  const engine::Ref<SignInSheet> ref(view);
  SheetButton("ButtonContinue", sheet, -180, "Continue", kAccent, Color::white)->onClick().Add([ref] {
    if (SignInSheet* s = ref.Get()) s->Answer(true);
  });
  SheetButton("ButtonCancel", sheet, -350, "Cancel", Color::FromRgb(0xEAEDED), kInk)->onClick().Add([ref] {
    if (SignInSheet* s = ref.Get()) s->Answer(false);
  });
  return view;
}

void SignInSheetSlot::Set(SignInSheetPresenter presenter) {
  std::lock_guard lock(mutex_);
  presenter_ = std::move(presenter);
}

void SignInSheetSlot::Ask(SignInSheetRequest request, std::function<void(bool)> then) const {
  SignInSheetPresenter presenter;
  {
    std::lock_guard lock(mutex_);
    presenter = presenter_;
  }
  if (!presenter) return then(true);
  engine::MainThreadQueue::Post([presenter, request = std::move(request), then = std::move(then)]() mutable {
    presenter(request, std::move(then));
  });
}

SignInSheetPresenter SignInSheet::Presenter() {
  return [](const SignInSheetRequest& request, std::function<void(bool)> answer) { Show(request, std::move(answer)); };
}

void SignInSheet::Answer(bool proceed) {
  if (!answer_) return;
  auto answer = std::exchange(answer_, nullptr);
  engine::Destroy(&gameObject());
  try {
    answer(proceed);
  } catch (const std::exception& e) {
    engine::Log::Error("sign-in sheet: the answer failed: {}", e.what());
  }
}

// Removed without a choice (the scene ended): the sign-in ends cancelled, so its caller still hears.
void SignInSheet::OnDestroy() {
  if (!answer_) return;
  auto answer = std::exchange(answer_, nullptr);
  try {
    answer(false);
  } catch (...) {
  }
}

}  // namespace platform
