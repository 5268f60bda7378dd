#pragma once
// The settings popup of the menu: the sound, music and reminder switches (each stored and applied at
// once: the sound service, the music, the reminder schedule), the language button with the current
// language's own name, sign-in and profile, the privacy page and the feedback mail. The restore
// button is kept hidden. Listeners registered when the popup is enabled are removed when it is
// disabled. Main thread only.
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/core/PopupView.h"
#include "game/core/ToggleButton.h"
#include "game/economy/ShopService.h"
#include "game/notification/LocalNotificationManager.h"

class SettingsPopupView : public PopupView<SettingsPopupView> {
 public:
  static constexpr std::string_view ViewName = "SettingsPopupView";

  SettingsPopupView() = default;
  // A copy registers its own listeners.
  SettingsPopupView(const SettingsPopupView& other)
      : PopupView(other), languageButton(other.languageButton), soundToggle(other.soundToggle),
        musicToggle(other.musicToggle), notificationToggle(other.notificationToggle),
        loginButton(other.loginButton), profileButton(other.profileButton),
        restorePurchaseButton(other.restorePurchaseButton), shopManager(other.shopManager),
        localNotificationManager(other.localNotificationManager) {}

  // Scene data.
  engine::Ref<engine::Button> languageButton;
  engine::Ref<engine::Toggle> soundToggle;
  engine::Ref<ToggleButton> musicToggle;
  engine::Ref<engine::Toggle> notificationToggle;
  engine::Ref<engine::Button> loginButton, profileButton, restorePurchaseButton;
  engine::Ref<ShopService> shopManager;
  // Found at creation on the object tagged "LocalNotificationManager".
  engine::Ref<LocalNotificationManager> localNotificationManager;

  // The label of the first text under the language button := the current language's own name.
  void SetLangButtonName();
  void OnSoundToggle(bool on);
  void OnMusicToggle(bool on);
  void OnNotificationToggle(bool on);
  void OnLoginClick();
  void OnProfileClick();
  void OnRestorePurchaseClick();
  // The privacy-policy page in the system browser.
  void OnTermsClick();
  // A mail to support with the subject "Lorvane Feedback".
  void OnFeedbackClick();
  void OnClosePopup();

  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(languageButton, soundToggle, musicToggle, notificationToggle, loginButton, profileButton,
      restorePurchaseButton, shopManager, localNotificationManager);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(const engine::Ref<engine::Button>& button, void (SettingsPopupView::*handler)());

  struct Listening {
    engine::Ref<engine::Button> button;
    engine::EventHandle handle{};
  };
  std::vector<Listening> listening;
  std::vector<std::pair<engine::Ref<engine::Toggle>, engine::EventHandle>> toggleListening;
  engine::EventHandle musicHandle{};
  bool listeningMusic = false;
};
