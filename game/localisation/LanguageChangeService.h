#pragma once
// Redraws the main menu's language-dependent widgets after the stored language changed: the settings
// popup's language button, the menu's level name, the challenge widget, the notification carousel,
// the brilliance widget and the level progress path, in that order. The widgets fill their step in
// `MenuRedraw` when they exist; nothing is redrawn before the game has loaded.
//
// Main thread only.
#include <functional>

#include "engine/core/Event.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/Language.h"

class LanguageChangeService : public BrindleSingleton<LanguageChangeService> {
 public:
  LanguageChangeService() = default;
  // A copy listens on its own once it starts.
  LanguageChangeService(const LanguageChangeService& other) : BrindleSingleton(other) {}

  struct MenuRedraw {
    std::function<void()> settingsLanguageButton;  // only while a settings popup exists
    std::function<void()> levelName;
    std::function<void()> challengeWidget;
    std::function<void()> notificationCarousel;
    std::function<void()> brilliance;
    std::function<void()> progressPath;
  };
  static MenuRedraw& Redraw();

  // Listener of the storage key Language; the language itself is not used (each widget reads it).
  void OnLanguageChange(Language language);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::EventHandle listener_{};
  bool listening_ = false;
};
