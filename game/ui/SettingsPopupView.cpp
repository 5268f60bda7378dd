/*
 * Connects the settings controls to stored values and to the services that apply them. Enabling
 * shows the stored state on the switches first and then registers the listeners, keeping each
 * handle with its control; disabling uses those records to undo the registrations. A switch
 * handler writes its value to storage and then passes it to the service, if there is one.
 * Callbacks hold a reference to the popup and check it before use.
 */
#include "game/ui/SettingsPopupView.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/AS.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/economy/ShopService.h"
#include "game/localisation/LanguagePopupView.h"
#include "game/localisation/LanguageUtil.h"
#include "game/notification/LocalNotificationManager.h"
#include "game/services/EditProfilePopupView.h"
#include "game/services/RegisterPopupView.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/ui/GameLinks.h"

namespace {

void Play(AudioId id) {
  if (auto* audio = AudioService::FindInstance()) audio->PlaySound(id);
}

}  // namespace

// Without a scene or a tagged object the reference set in the scene data stays as it is.
void SettingsPopupView::Awake() {
  PopupView::Awake();
  if (engine::Scene* scene = engine::Scene::Current())
    if (engine::GameObject* tagged = scene->FindWithTag("LocalNotificationManager"))
      localNotificationManager = tagged->GetComponent<LocalNotificationManager>();
}

// Registers a member function as click handler and records the button with its handle, which
// OnDisable needs for the removal. A missing button is skipped, so a layout may leave it out.
void SettingsPopupView::Listen(const engine::Ref<engine::Button>& button, void (SettingsPopupView::*handler)()) {
  engine::Button* target = button.Get();
  if (!target) return;
  engine::Ref<SettingsPopupView> self(this);
  listening.push_back({button, target->onClick().Add([self, handler] {
                         if (SettingsPopupView* popup = self.Get()) (popup->*handler)();
                       })});
}

void SettingsPopupView::OnEnable() {
  PopupView::OnEnable();
  Appear();
  // Runs before the listeners are added, which is why it catches its own errors: an exception
  // leaving it would abort OnEnable and the buttons would stay dead.
  SetLangButtonName();
  engine::Ref<SettingsPopupView> self(this);
  if (engine::Button* language = languageButton.Get()) {
    listening.push_back({languageButton, language->onClick().Add([self] {
                           if (SettingsPopupView* popup = self.Get())
                             if (UINavigation* navigation = popup->Navigation()) navigation->OpenPopup<LanguagePopupView>();
                         })});
  }
  // Does for a toggle what Listen does for a button, with a handler that takes the new value.
  auto listenToggle = [&](const engine::Ref<engine::Toggle>& toggle, bool stored, void (SettingsPopupView::*handler)(bool)) {
    engine::Toggle* target = toggle.Get();
    if (!target) return;
    // Set without notifying, so showing the stored value does not count as a change by the player
    // and is not written back.
    target->SetIsOnWithoutNotify(stored);
    toggleListening.emplace_back(toggle, target->onValueChanged().Add([self, handler](bool on) {
      if (SettingsPopupView* popup = self.Get()) (popup->*handler)(on);
    }));
  };
  listenToggle(soundToggle, LS::Get(SKe::IsSoundEnabled), &SettingsPopupView::OnSoundToggle);
  if (ToggleButton* music = musicToggle.Get()) {
    // The value is set before the listener is added, so OnMusicToggle does not run for it.
    music->SetValue(LS::Get(SKe::IsMusicEnabled));
    musicHandle = music->AddValueListener([self](bool on) {
      if (SettingsPopupView* popup = self.Get()) popup->OnMusicToggle(on);
    });
    listeningMusic = true;
  }
  listenToggle(notificationToggle, LS::Get(SKe::IsNotificationsEnabled), &SettingsPopupView::OnNotificationToggle);
  Listen(restorePurchaseButton, &SettingsPopupView::OnRestorePurchaseClick);
  Listen(loginButton, &SettingsPopupView::OnLoginClick);
  Listen(profileButton, &SettingsPopupView::OnProfileClick);
  // Hides the whole object; its click listener is still registered above and removed with the
  // others.
  if (engine::Button* restore = restorePurchaseButton.Get()) restore->gameObject().SetActive(false);
  Play(AudioId::NewPopupClose);
}

// Undoes what OnEnable registered and empties the records. Without this, opening the popup twice
// would leave two listeners on a button, and one click would run its handler twice. Controls that
// no longer exist are passed over.
void SettingsPopupView::OnDisable() {
  for (Listening& l : listening)
    if (engine::Button* button = l.button.Get()) button->onClick().Remove(l.handle);
  listening.clear();
  for (auto& [toggle, handle] : toggleListening)
    if (engine::Toggle* target = toggle.Get()) target->onValueChanged().Remove(handle);
  toggleListening.clear();
  // musicHandle means something only while this flag is set; with no music switch there is nothing
  // to remove.
  if (listeningMusic)
    if (ToggleButton* music = musicToggle.Get()) music->RemoveValueListener(musicHandle);
  listeningMusic = false;
  PopupView::OnDisable();
}

void SettingsPopupView::SetLangButtonName() {
  engine::Button* button = languageButton.Get();
  if (!button) return;
  auto* label = button->gameObject().GetComponentInChildren<engine::Text>(true);
  if (!label) return;
  // If the name lookup throws, the error is logged and the label keeps its previous text.
  try {
    label->SetText(LanguageUtil::GetNativeLanguageName(AS::Language));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SettingsPopupView.SetLangButtonName");
  }
}

// The choice is stored first, so it is kept even when no audio service exists to apply it now.
void SettingsPopupView::OnSoundToggle(bool on) {
  LS::Set(SKe::IsSoundEnabled, on);
  if (auto* audio = AudioService::FindInstance()) audio->IsSoundEnabled(on);
}

void SettingsPopupView::OnMusicToggle(bool on) {
  LS::Set(SKe::IsMusicEnabled, on);
  if (auto* audio = AudioService::FindInstance()) audio->IsMusicEnabled(on);
}

// Stored even when no notification manager was found; in that case nothing is rescheduled here.
void SettingsPopupView::OnNotificationToggle(bool on) {
  LS::Set(SKe::IsNotificationsEnabled, on);
  if (LocalNotificationManager* manager = localNotificationManager.Get()) manager->IsNotificationEnabled(on);
}

void SettingsPopupView::OnLoginClick() {
  if (UINavigation* navigation = Navigation()) navigation->OpenPopup<RegisterPopupView>();
}

void SettingsPopupView::OnProfileClick() {
  if (UINavigation* navigation = Navigation()) navigation->OpenPopup<EditProfilePopupView>();
}

void SettingsPopupView::OnRestorePurchaseClick() {
  if (ShopService* shop = shopManager.Get()) shop->RestorePurchase();
}

void SettingsPopupView::OnTermsClick() { engine::Application::OpenURL(GameLinks::kPrivacyPolicyPage); }

void SettingsPopupView::OnFeedbackClick() { engine::Application::OpenURL(GameLinks::FeedbackMailLink()); }

void SettingsPopupView::OnClosePopup() {
  Play(AudioId::NewPopupClose2);
  engine::Ref<SettingsPopupView> self(this);
  // ClosePopup waits for the end of Disappear, so the popup is not closed in the middle of its
  // animation; if it is gone by then, nothing is left to do.
  Disappear([self] {
    if (SettingsPopupView* popup = self.Get()) popup->ClosePopup();
  });
}
