#pragma once
// The screen switch gameplay and the main screen go through: one current screen; switching closes
// and hides it, then shows and opens the next. The back key goes to the current screen.
// With a navigator in the scene every switch goes through it (its transitions, its current screen).
// Main thread only; cleared by the process reset.
#include <string>

#include "engine/scene/Scene.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/GameplayScreen.h"

class GameplayNavigation {
 public:
  GameplayNavigation() = delete;

  static void ToScreen(GameplayScreen* screen);
  // The scene's screen of type T (also an inactive one); logged when there is none.
  template <class T>
  static void ToScreen() {
    T* screen = engine::FindObjectOfType<T>(true);
    if (!screen) return MissingScreen(typeid(T).name());
    if (UINavigation* navigation = UINavigation::Instance()) {
      navigation->ToScreen<T>();
      Track(screen);
      return;
    }
    ToScreen(screen);
  }
  static GameplayScreen* CurrentScreen();
  // No popup is open and the current screen is "GameplayView".
  static bool IsGamePlay();
  static void CloseAllPopups();
  // The back key: the current screen's back.
  static void OnBackClick();

 private:
  static void MissingScreen(const char* type);
  static void Track(GameplayScreen* screen);
};
