#pragma once
// Owns every full screen and popup of the game. Given the container roots, it registers each direct
// child that is a screen or a popup under its view id (the class name without namespace). There is
// one current screen, switched with the screens' transitions, and a stack of open popups above it;
// the back key goes to the top popup, or to the current screen when no popup is open.
//
// Main thread only; callbacks run synchronously inside the opening and closing operations.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/GameScreen.h"
#include "game/core/IGamePopupView.h"
#include "game/core/IGameView.h"

class UINavigation : public BrindleSingleton<UINavigation> {
 public:
  // Raised when closing the top popup leaves the stack empty.
  engine::Event<> OnAllPopupsClosed;
  // The loading overlay; set in the scene.
  engine::Ref<engine::GameObject> loadingView;

  // Registers the views of every root anew, in the given order (screens are hidden at once). The
  // current screen and the open popups stay.
  void Initialize(const std::vector<engine::RectTransform*>& roots);
  void InitViewsInScene(engine::RectTransform& root);

  // Opens popup T unless it is already the top popup.
  template <class T>
  void OpenPopup() {
    const std::string name = NameOf<T>();
    if (!Lookup(isViewPopup, name)) return;
    IGamePopupView& popup = *Lookup(availablePopups, name);
    if (IGamePopupView* top = CurrentPopup(); top && top->ViewId() == popup.ViewId()) return;
    OpenPopup(name, popup, nullptr);
  }
  // Opens popup T with the close callback, even when it is already the top popup.
  template <class T>
  void OpenPopup(std::function<void()> closeCallback) {
    const std::string name = NameOf<T>();
    if (!Lookup(isViewPopup, name)) return;
    OpenPopup(name, *Lookup(availablePopups, name), std::move(closeCallback));
  }
  // The common opening step: activates the popup's object, opens it with the callback, pushes it.
  void OpenPopup(const std::string& id, IGamePopupView& popup, std::function<void()> closeCallback);

  // The registered popup of class T, or none.
  template <class T>
  T* GetPopup() {
    const std::string name = NameOf<T>();
    if (!Lookup(isViewPopup, name)) return nullptr;
    return dynamic_cast<T*>(Lookup(availablePopups, name).Get());
  }

  // Makes screen T current; it is fully visible at once while the old screen plays its hide.
  template <class T>
  void ToScreen() {
    const std::string name = NameOf<T>();
    if (Lookup(isViewPopup, name)) return;
    SetScreen(name, *Lookup(availableViews, name));
    if (GameScreen* screen = Lookup(screenObjects, name).Get()) screen->Show(false, true);
  }
  // The common screen switch.
  void SetScreen(const std::string& id, IGameView& screen);

  // Closes the top popup; nothing with an empty stack. Never throws.
  void ClosePopup();
  // Closes every open popup with that id, wherever it stands. Raises no OnAllPopupsClosed. Never throws.
  void ClosePopup(const std::string& viewId);
  void CloseAllPopups();
  // The back key.
  void OnBackClick();

  bool IsAnyPopupOpen() const;
  IGamePopupView* CurrentPopup() const;
  // No popup open and the current screen is "GameplayView".
  bool IsGamePlay() const;
  IGameView* CurrentScreen() const { return currentScreen.Get(); }

  // Show / hide the loading overlay, when one is set.
  void ShowProgressBar();
  void HideProgressBar();

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The view id of class T, logged as the navigation's trace.
  template <class T>
  static std::string NameOf() {
    std::string name(T::ViewName);
    engine::Log::Info("To screen " + name);
    return name;
  }
  // A registered entry; an unknown id is a missing-key error for the caller.
  template <class Map>
  static auto& Lookup(Map& map, const std::string& id) {
    auto it = map.find(id);
    if (it == map.end()) throw std::out_of_range("The given key '" + id + "' was not present in the dictionary.");
    return it->second;
  }
  void SetObjectActive(const std::string& id, bool active);

  std::vector<engine::Ref<IGamePopupView>> popupScreens;
  std::map<std::string, engine::Ref<IGamePopupView>> availablePopups;
  std::map<std::string, engine::Ref<IGameView>> availableViews;
  std::map<std::string, bool> isViewPopup;
  std::map<std::string, engine::Ref<engine::GameObject>> viewObjects;
  std::map<std::string, engine::Ref<GameScreen>> screenObjects;
  engine::Ref<IGameView> currentScreen;
  engine::EventHandle backKey;
};
