/*
 * Picks the result panel of the running mode when the popup is enabled and starts its closing
 * sequence. Awake gathers the panels into one list, which OnEnable and OnDisable walk to shut them
 * down, and back presses go to the chosen panel. Open and CloseAll also cope with a scene that has
 * no navigator.
 */
#include "game/gameplay/ui/LevelCompleteView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"

void LevelCompleteView::Awake() {
  PopupView::Awake();
  completeViews.clear();
  if (singlePlayerCompleteView) completeViews.emplace_back(static_cast<ICompleteView*>(singlePlayerCompleteView.Get()));
  if (challengeCompletedView) completeViews.emplace_back(static_cast<ICompleteView*>(challengeCompletedView.Get()));
  for (const auto& [mode, panel] : modePanels)
    if (panel) completeViews.push_back(panel);
}

void LevelCompleteView::OnEnable() {
  PopupView::OnEnable();
  // The panels are shut down before one is animated, so a panel of another mode can't stay visible
  // beside the chosen one.
  for (const auto& view : completeViews) {
    if (auto* panel = view.Get()) panel->ShutDown();
  }
  if (Bootstrap::GameMode == GameMode::SinglePlayer && singlePlayerCompleteView) {
    current = static_cast<ICompleteView*>(singlePlayerCompleteView.Get());
  } else if (Bootstrap::GameMode == GameMode::Challenge && challengeCompletedView) {
    current = static_cast<ICompleteView*>(challengeCompletedView.Get());
  }
  // Runs after the two fixed panels, so an entry here for the running mode replaces the choice
  // above.
  for (const auto& [mode, panel] : modePanels)
    if (mode == Bootstrap::GameMode && panel) current = panel;
  if (auto* panel = current.Get()) panel->Animate();
}

void LevelCompleteView::OnDisable() {
  for (const auto& view : completeViews) {
    if (auto* panel = view.Get()) panel->ShutDown();
  }
  PopupView::OnDisable();
}

void LevelCompleteView::OnBackClick() {
  if (auto* panel = current.Get()) {
    panel->OnBackClick();
  } else {
    PopupView::OnBackClick();
  }
}

void LevelCompleteView::Open() {
  UINavigation* navigation = engine::FindObjectOfType<UINavigation>();
  if (navigation && navigation->GetPopup<LevelCompleteView>()) {
    navigation->OpenPopup<LevelCompleteView>();
    return;
  }
  if (auto* popup = engine::FindObjectOfType<LevelCompleteView>(true)) popup->gameObject().SetActive(true);
}

void LevelCompleteView::CloseAll() {
  if (UINavigation* navigation = engine::FindObjectOfType<UINavigation>()) navigation->CloseAllPopups();
  GameplayNavigation::CloseAllPopups();
  // Covers a popup that Open switched on directly, without the navigator.
  if (auto* popup = engine::FindObjectOfType<LevelCompleteView>()) popup->gameObject().SetActive(false);
}
