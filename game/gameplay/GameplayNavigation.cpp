/*
 * Keeps one current screen for the whole process and switches screens by closing and hiding the
 * old one before showing and opening the new one. Closing popups is left to UINavigation, which
 * also answers IsGamePlay when an instance exists.
 */
#include "game/gameplay/GameplayNavigation.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Ref.h"

namespace {
engine::Ref<GameplayScreen>& Current() {
  static engine::Ref<GameplayScreen> current;
  return current;
}
// The static reference outlives a scene, so a process reset has to clear it.
const bool kResetHooked = engine::OnProcessReset([] { Current().Reset(); });
}  // namespace

void GameplayNavigation::ToScreen(GameplayScreen* screen) {
  if (!screen) return;
  GameplayScreen* previous = Current().Get();
  // Going to the screen that is already current skips the close but still runs OnViewOpen again.
  if (previous && previous != screen) {
    previous->OnViewClose();
    previous->gameObject().SetActive(false);
  }
  screen->gameObject().SetActive(true);
  // Set before OnViewOpen, so a hook that asks for the current screen gets the new one.
  Current() = screen;
  engine::Log::Info("To screen " + screen->ViewId());
  screen->OnViewOpen();
}

GameplayScreen* GameplayNavigation::CurrentScreen() { return Current().Get(); }

// Makes the screen current without running hooks or switching any object on or off.
void GameplayNavigation::Track(GameplayScreen* screen) { Current() = screen; }

void GameplayNavigation::CloseAllPopups() {
  if (UINavigation* navigation = UINavigation::Instance()) navigation->CloseAllPopups();
}

bool GameplayNavigation::IsGamePlay() {
  if (UINavigation* navigation = UINavigation::Instance()) return navigation->IsGamePlay();
  GameplayScreen* current = Current().Get();
  return current && current->ViewId() == "GameplayView";
}

void GameplayNavigation::OnBackClick() {
  if (GameplayScreen* current = Current().Get()) current->OnBackClick();
}

void GameplayNavigation::MissingScreen(const char* type) {
  engine::Log::Error(std::string("No screen of type ") + type + " in the scene");
}
