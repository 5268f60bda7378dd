#pragma once
// The sign-in popup: sign in with Google, Facebook or Apple, or stay anonymous; a check mark shows
// the kind of the stored sign-in; restore brings the cloud-saved progress back. A successful sign-in
// is stored, takes the menu's sign-in button away and makes sure the account has a cloud record;
// the popup stays open. A failed one keeps the stored record and shows a toast.
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "game/core/PopupView.h"
#include "game/storage/AuthResult.h"

class RegisterPopupView : public PopupView<RegisterPopupView> {
 public:
  static constexpr std::string_view ViewName = "RegisterPopupView";

  RegisterPopupView() = default;
  // A copy listens to its own buttons.
  RegisterPopupView(const RegisterPopupView& other)
      : PopupView(other), buttonRestore(other.buttonRestore), googleConnectButton(other.googleConnectButton),
        appleConnectButton(other.appleConnectButton), fbConnectButton(other.fbConnectButton),
        closeButton(other.closeButton), anonButton(other.anonButton), googleCheckMark(other.googleCheckMark),
        appleCheckMark(other.appleCheckMark), fbCheckMark(other.fbCheckMark), anonCheckMark(other.anonCheckMark) {}

  // Scene data.
  engine::Ref<engine::Button> buttonRestore, googleConnectButton, appleConnectButton, fbConnectButton, closeButton,
      anonButton;
  engine::Ref<engine::GameObject> googleCheckMark, appleCheckMark, fbCheckMark, anonCheckMark;

  // Shows only the check mark of the stored sign-in's kind (none when nothing is stored).
  void SetupUIBasedOnLastLogin();
  void OnGoogleConnectButtonClick();
  void OnFBConnectButtonClick();
  void OnAppleConnectButtonClick();
  // The anonymous choice, recorded without the authentication service.
  void OnAnonButtonClick();
  void RegisterResultHandler(const AuthResult& result);
  void OnRestoreButtonClick();
  // Shrinks out, then closes the top popup.
  void Close();
  void OnClose();

  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(buttonRestore, googleConnectButton, appleConnectButton, fbConnectButton, closeButton, anonButton,
      googleCheckMark, appleCheckMark, fbCheckMark, anonCheckMark);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SignInWith(AuthType kind);
  engine::Routine HandleRegisterSuccess(AuthResult result);
  void Listen(const engine::Ref<engine::Button>& button, void (RegisterPopupView::*handler)());

  struct Listening {
    engine::Ref<engine::Button> button;
    engine::EventHandle handle{};
  };
  std::vector<Listening> listening;
};
