#pragma once
// The navigator as gameplay and the main screen reach it: the scene's UINavigation when there is
// one; without one (a scene without screens) the calls do nothing and IsGamePlay is false.
// Main thread only.
#include "game/core/UINavigation.h"

class GameplayNavigation {
 public:
  GameplayNavigation() = delete;

  static UINavigation* Navigation() {
    return UINavigation::Exists() ? UINavigation::Instance() : UINavigation::FindInstance();
  }
  template <class T>
  static void ToScreen() {
    if (UINavigation* navigation = Navigation()) navigation->ToScreen<T>();
  }
  static IGameView* CurrentScreen() {
    UINavigation* navigation = Navigation();
    return navigation ? navigation->CurrentScreen() : nullptr;
  }
  static bool IsGamePlay() {
    UINavigation* navigation = Navigation();
    return navigation && navigation->IsGamePlay();
  }
  static void CloseAllPopups() {
    if (UINavigation* navigation = Navigation()) navigation->CloseAllPopups();
  }
  static void OnBackClick() {
    if (UINavigation* navigation = Navigation()) navigation->OnBackClick();
  }
};
