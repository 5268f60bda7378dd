#pragma once
// The menu chrome above every screen and popup: each screen applies its display mode when it opens.
// In this form it keeps the last mode applied and shows or hides the brilliance sun; the chrome's
// other views come with the menu.
// Main thread only; cleared by the process reset.
#include <cstdint>

class MenuDisplayUtility {
 public:
  enum class DisplayMode : std::int32_t { None, GamePlay, LevelFinished, CollectBrilliance, ShowLogo, EndGame };

  MenuDisplayUtility() = delete;

  // The sun with the brilliance total: shown (once) / taken away.
  static void ShowBrilliance();
  static void HideBrilliance();
  // The sun's caption in the new language.
  static void UpdateBrilliance();
  static void GamePlay();
  static void LevelFinished(bool hideLogo);
  static void CollectBrilliance();
  // The brilliance collect step of a won level: the sun counts up the points the level-complete
  // panel has already stored with the level's advance; it pays nothing.
  static void CollectBrilliance(int brilliance);
  static void ShowLogo();
  // The sign-in button slides away after a registration; in this form there is no button.
  static void RemoveSignIn() {}
  // Language redraws of the menu: the level-name labels and the daily-challenge widget. In this form
  // only the main screen's level label exists.
  static void SetLevelName();
  static void SetChallenges();
  // The end of a level: with back, the main background and the main screen return.
  static void EndGame(bool back);

  static DisplayMode CurrentMode();
};
