/*
 * Runs the sign-in popup: a provider button shows the progress bar and hands a callback to the
 * authentication service, and the anonymous button skips both. While the popup exists, either way
 * leads to RegisterResultHandler, which hides the bar and then shows a toast or starts the routine
 * that stores the result and updates the check marks. Callbacks hold a Ref to the popup, because
 * it may be gone by the time they fire. Button listeners live from enable to disable.
 */
#include "game/services/RegisterPopupView.h"

#include "game/core/AudioService.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/localisation/TextLocalisation.h"
#include "game/services/AuthenticationService.h"
#include "game/services/RemoteProgressService.h"
#include "game/storage/AuthResultStore.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/ui/MenuDisplayUtility.h"

namespace {
constexpr float kToastSeconds = 3.0f;
}

void RegisterPopupView::Listen(const engine::Ref<engine::Button>& button, void (RegisterPopupView::*handler)()) {
  engine::Button* target = button.Get();
  if (!target) return;
  engine::Ref<RegisterPopupView> self(this);
  // The handle is kept together with its button so that OnDisable can remove exactly this
  // listener. A missing button adds no entry.
  listening.push_back({button, target->onClick().Add([self, handler] {
                         if (RegisterPopupView* popup = self.Get()) (popup->*handler)();
                       })});
}

void RegisterPopupView::OnEnable() {
  Appear();
  Listen(fbConnectButton, &RegisterPopupView::OnFBConnectButtonClick);
  Listen(googleConnectButton, &RegisterPopupView::OnGoogleConnectButtonClick);
  Listen(appleConnectButton, &RegisterPopupView::OnAppleConnectButtonClick);
  Listen(anonButton, &RegisterPopupView::OnAnonButtonClick);
  Listen(closeButton, &RegisterPopupView::Close);
  Listen(buttonRestore, &RegisterPopupView::OnRestoreButtonClick);
  // Apple sign-in is bound above, but its button is hidden on every enable. Its check mark can
  // still show for a stored Apple sign-in.
  if (auto* apple = appleConnectButton.Get()) apple->gameObject().SetActive(false);
  if (auto* google = googleConnectButton.Get()) google->gameObject().SetActive(true);
  SetupUIBasedOnLastLogin();
}

void RegisterPopupView::OnDisable() {
  for (Listening& l : listening) {
    // A button destroyed before the popup gives null here, and there is nothing left to detach
    // from.
    if (engine::Button* button = l.button.Get()) button->onClick().Remove(l.handle);
  }
  // OnEnable appends to this list again, so entries left here would be removed a second time on
  // the next disable.
  listening.clear();
  if (auto* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose2);
}

void RegisterPopupView::SetupUIBasedOnLastLogin() {
  // All marks go off first, so the code below has to turn on one at most, and none remains from an
  // earlier sign-in.
  for (auto* mark : {&anonCheckMark, &fbCheckMark, &googleCheckMark, &appleCheckMark}) {
    if (engine::GameObject* object = mark->Get()) object->SetActive(false);
  }
  const std::optional<AuthResult> stored = LS::Get(SKe::AuthResult);
  if (!stored) return;
  engine::Ref<engine::GameObject>* shown = nullptr;
  switch (stored->LoginType) {
    case AuthType::Anonymous: shown = &anonCheckMark; break;
    case AuthType::Facebook: shown = &fbCheckMark; break;
    case AuthType::Google: shown = &googleCheckMark; break;
    case AuthType::Apple: shown = &appleCheckMark; break;
    // An email sign-in has no mark in this popup, so shown stays null.
    case AuthType::Email: break;
  }
  if (shown && shown->Get()) shown->Get()->SetActive(true);
}

void RegisterPopupView::SignInWith(AuthType kind) {
  if (UINavigation* navigation = Navigation()) navigation->ShowProgressBar();
  engine::Ref<RegisterPopupView> self(this);
  auto report = [self](const AuthResult& result) {
    if (RegisterPopupView* popup = self.Get()) return popup->RegisterResultHandler(result);
    // The popup is gone: the sign-in still counts.
    if (result.IsSuccess) AuthResultStore::Save(result);
  };
  if (AuthenticationService* service = AuthenticationService::Instance()) return service->Register(kind, report);
  // Without a service the callback gets a failed result directly, so the progress bar shown above
  // is hidden again and the player sees the toast.
  report(AuthResult{kind, {}, {}, false});
}

void RegisterPopupView::OnGoogleConnectButtonClick() { SignInWith(AuthType::Google); }
void RegisterPopupView::OnFBConnectButtonClick() { SignInWith(AuthType::Facebook); }
void RegisterPopupView::OnAppleConnectButtonClick() { SignInWith(AuthType::Apple); }

// Builds a successful result on the spot, so the anonymous choice is stored and marked by the same
// steps as a provider's sign-in.
void RegisterPopupView::OnAnonButtonClick() { RegisterResultHandler(AuthResult{AuthType::Anonymous, {}, {}, true}); }

void RegisterPopupView::RegisterResultHandler(const AuthResult& result) {
  if (UINavigation* navigation = Navigation()) navigation->HideProgressBar();
  if (result.IsSuccess) {
    if (gameObject().activeInHierarchy()) StartRoutine(HandleRegisterSuccess(result));
    else AuthResultStore::Save(result);
    return;
  }
  ToastMessageGlobal::Show(TextLocalisation::Text(TextNames::ingame543), kToastSeconds);
}

// The result is taken by value because the routine outlives the call that started it, and the
// caller's reference may no longer be valid after the first wait.
engine::Routine RegisterPopupView::HandleRegisterSuccess(AuthResult result) {
  co_await engine::NextFrame{};
  MenuDisplayUtility::RemoveSignIn();
  // Has to precede SetupUIBasedOnLastLogin, which picks the check mark from the stored sign-in and
  // not from this result.
  AuthResultStore::Save(result);
  SetupUIBasedOnLastLogin();
  if (UINavigation* navigation = Navigation()) navigation->HideProgressBar();
  RemoteProgressService::FlushIfNotExists();
}

void RegisterPopupView::OnRestoreButtonClick() { RemoteProgressService::Restore(); }

void RegisterPopupView::Close() {
  engine::Ref<RegisterPopupView> self(this);
  // The popup is closed from the callback, so the shrinking can finish first; OnClose closes it
  // without that step.
  Disappear([self] {
    if (RegisterPopupView* popup = self.Get()) popup->ClosePopup();
  });
}

void RegisterPopupView::OnClose() { ClosePopup(); }
