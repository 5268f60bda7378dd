/*
 * Keeps one current screen and a stack of open popups, and shows, hides and closes them.
 * Initialize fills the maps from view id to object and screen that the other methods look things
 * up in, so it belongs before the first opening. The last entry of popupScreens is the top popup;
 * it receives the back key, and the current screen gets it only when the stack is empty.
 */
#include "game/core/UINavigation.h"

#include <exception>

#include "engine/input/Input.h"
#include "game/core/DescriptiveError.h"

void UINavigation::VisitRefs(engine::RefVisitor& visitor) {
  BrindleSingleton<UINavigation>::VisitRefs(visitor);
  visitor(loadingView);
}

void UINavigation::OnEnable() {
  // The handler holds a reference instead of the bare pointer, so a key press after the navigator
  // is gone finds null and does nothing.
  const engine::Ref<UINavigation> self(this);
  backKey = engine::Input::backButton().Add([self] {
    try {
      if (UINavigation* navigation = self.Get()) navigation->OnBackClick();
    } catch (const std::exception& e) {
      engine::Log::Error("[UINavigation] Back key: {}", e.what());
    }
  });
}

void UINavigation::OnDisable() {
  // Every enable adds a handler, so every disable has to take it off, or one press would be
  // handled twice after enabling again.
  engine::Input::backButton().Remove(backKey);
  backKey = {};
}

void UINavigation::Initialize(const std::vector<engine::RectTransform*>& roots) {
  // The maps are rebuilt from nothing, so views of earlier roots are no longer found by id. The
  // current screen and the popup stack are not touched.
  availablePopups.clear();
  availableViews.clear();
  isViewPopup.clear();
  viewObjects.clear();
  screenObjects.clear();
  for (engine::RectTransform* root : roots) {
    if (root) InitViewsInScene(*root);
  }
}

void UINavigation::InitViewsInScene(engine::RectTransform& root) {
  engine::GameObject& parent = root.gameObject();
  // Only direct children are registered, not views nested deeper. When two children share an id,
  // the later one takes over its entry in viewObjects.
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    engine::GameObject* child = parent.GetChild(i);
    if (!child) continue;
    // Popups are tested first, so a child that has both interfaces is registered as a popup only.
    if (auto* popup = child->GetComponent<IGamePopupView>()) {
      const std::string id = popup->ViewId();
      availablePopups[id] = popup;
      isViewPopup[id] = true;
      viewObjects[id] = child;
    } else if (auto* view = child->GetComponent<IGameView>()) {
      const std::string id = view->ViewId();
      availableViews[id] = view;
      isViewPopup[id] = false;
      viewObjects[id] = child;
      auto* screen = child->GetComponent<GameScreen>();
      screenObjects[id] = screen;
      if (screen) screen->Hide(false, true);
      else engine::Log::Warning("[UINavigation] Screen {} has no GameScreen to show it", id);
    }
  }
}

void UINavigation::SetObjectActive(const std::string& id, bool active) {
  if (engine::GameObject* object = Lookup(viewObjects, id).Get()) object->SetActive(active);
}

void UINavigation::OpenPopup(const std::string& id, IGamePopupView& popup, std::function<void()> closeCallback) {
  SetObjectActive(id, true);
  // The popup joins the stack only after this call returns, so a throw from it leaves the stack as
  // it was.
  popup.OnViewOpen(std::move(closeCallback));
  popupScreens.emplace_back(&popup);
}

void UINavigation::SetScreen(const std::string& id, IGameView& screen) {
  // Once a step has run the switch is carried through: a throw in one step is reported and the others
  // still run, so the navigator never keeps a closed screen as the current one.
  const auto step = [](const char* what, const auto& action) {
    try {
      action();
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), std::string("[UINavigation] SetScreen: ") + what);
    }
  };
  if (IGameView* current = currentScreen.Get()) {
    step("closing the old screen", [&] { current->OnViewClose(); });
    step("hiding the old screen", [&] {
      if (GameScreen* old = Lookup(screenObjects, current->ViewId()).Get()) old->Hide(false, false);
    });
  }
  step("showing the new screen", [&] {
    if (GameScreen* next = Lookup(screenObjects, id).Get()) next->Show(false, false);
  });
  step("opening the new screen", [&] { screen.OnViewOpen(); });
  // Assigned last, so code run by OnViewOpen still finds the old screen as the current one.
  currentScreen = &screen;
}

void UINavigation::ClosePopup() {
  try {
    if (popupScreens.empty()) return;
    const engine::Ref<IGamePopupView> top = popupScreens.back();
    // Popped before any closing code runs, so that code sees the stack without this popup, and a
    // throw cannot leave it there.
    popupScreens.pop_back();
    if (IGamePopupView* popup = top.Get()) {
      const std::string id = popup->ViewId();
      popup->OnViewClose();
      SetObjectActive(id, false);
    }
    if (!popupScreens.empty()) {
      if (IGamePopupView* next = popupScreens.back().Get()) {
        engine::GameObject* object = Lookup(viewObjects, next->ViewId()).Get();
        if (object && !object->activeSelf()) object->SetActive(true);
      }
    } else {
      OnAllPopupsClosed.Invoke();
    }
  } catch (const std::exception& e) {
    engine::Log::Error("[UINavigation] ClosePopup: {}", e.what());
  }
}

// Closes every entry with this id, not just the top one. Unlike the overload without an id, it
// does not raise OnAllPopupsClosed or reactivate the popup below.
void UINavigation::ClosePopup(const std::string& viewId) {
  try {
    // The stack keeps the other popups, in their order, before any closing code runs: a close
    // callback that fails cannot lose them.
    std::vector<engine::Ref<IGamePopupView>> closing;
    std::vector<engine::Ref<IGamePopupView>> kept;
    // Walking from the top closes the newest match first, while inserting at the front keeps the
    // others in order: for the stack A, B, A and id A, the upper A closes, then the lower one, and
    // B is kept.
    for (auto it = popupScreens.rbegin(); it != popupScreens.rend(); ++it) {
      IGamePopupView* popup = it->Get();
      if (popup && popup->ViewId() == viewId) closing.push_back(*it);
      else kept.insert(kept.begin(), *it);
    }
    popupScreens = std::move(kept);
    for (const auto& entry : closing) {
      if (IGamePopupView* popup = entry.Get()) {
        popup->OnViewClose();
        SetObjectActive(viewId, false);
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Error("[UINavigation] ClosePopup {}: {}", viewId, e.what());
  }
}

// The loop ends because each ClosePopup takes one entry off before popup code can throw, provided
// that closing does not open new popups.
void UINavigation::CloseAllPopups() {
  while (!popupScreens.empty()) ClosePopup();
}

void UINavigation::OnBackClick() {
  // An open popup uses up the key press even if its reference has become empty; the screen below
  // does not receive it.
  if (!popupScreens.empty()) {
    if (IGamePopupView* top = popupScreens.back().Get()) top->OnBackClick();
    return;
  }
  if (IGameView* screen = currentScreen.Get()) screen->OnBackClick();
}

bool UINavigation::IsAnyPopupOpen() const { return !popupScreens.empty(); }

IGamePopupView* UINavigation::CurrentPopup() const {
  return popupScreens.empty() ? nullptr : popupScreens.back().Get();
}

bool UINavigation::IsGamePlay() const {
  const IGameView* screen = currentScreen.Get();
  return popupScreens.empty() && screen && screen->ViewId() == "GameplayView";
}

// Calls are not counted: one hide undoes any number of shows. Without an overlay both do nothing.
void UINavigation::ShowProgressBar() {
  if (engine::GameObject* overlay = loadingView.Get()) overlay->SetActive(true);
}

void UINavigation::HideProgressBar() {
  if (engine::GameObject* overlay = loadingView.Get()) overlay->SetActive(false);
}
