#pragma once
// Base of the game's popups: a singleton of its class that the navigator opens and closes. T names
// its view id explicitly: `static constexpr std::string_view ViewName = "ShopPopupView";` (the class
// name without namespace).
//
// The close callback given at an opening runs exactly once, when that opening is closed. A popup
// opened again while it is open keeps the earlier opener's callback for the entry below: closes come
// from the top of the navigator's stack, so the latest callback belongs to the topmost entry.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/HelperRoutines.h"
#include "game/core/IGamePopupView.h"
#include "game/core/UINavigation.h"

template <class T>
class PopupView : public BrindleSingleton<T>, public IGamePopupView {
 public:
  // Kept for the scene; nothing reads them.
  engine::Ref<engine::GameObject> warningWindow;
  std::vector<std::any> indata;
  // The close callback of the latest opening, or none.
  std::function<void()> outCallback;

  std::string ViewId() const final {
    static_assert(!T::ViewName.empty() && T::ViewName.find(':') == std::string_view::npos,
                  "a view id is the class name without namespace");
    return std::string(T::ViewName);
  }

  // Closes the top popup of the navigator, whichever it is.
  virtual void ClosePopup() {
    if (UINavigation* navigation = this->Navigation()) navigation->ClosePopup();
  }
  void Initialize() override {}
  void OnViewOpen(std::function<void()> callback) override {
    if (openings > 0) earlierCallbacks.push_back(std::move(outCallback));
    outCallback = std::move(callback);
    ++openings;
  }
  // Runs the latest opening's callback once, then forgets it.
  void OnViewClose() override {
    std::function<void()> callback = std::move(outCallback);
    outCallback = nullptr;
    if (!earlierCallbacks.empty()) {
      outCallback = std::move(earlierCallbacks.back());
      earlierCallbacks.pop_back();
    }
    if (openings > 0) --openings;
    if (callback) callback();
  }
  void OnBackClick() override {
    if (UINavigation* navigation = this->Navigation()) navigation->ClosePopup();
  }
  void CloseAllPopups() {
    if (UINavigation* navigation = this->Navigation()) navigation->CloseAllPopups();
  }

  static PolledWait WaitForBackend(float timeoutSeconds) { return HelperRoutines::WaitForBackend(timeoutSeconds); }
  static PolledWait WaitForShop(float timeoutSeconds) { return HelperRoutines::WaitForShop(timeoutSeconds); }

  void VisitRefs(engine::RefVisitor& visitor) override {
    BrindleSingleton<T>::VisitRefs(visitor);
    visitor(warningWindow);
  }

 protected:
  PopupView() = default;
  PopupView(const PopupView&) = default;

 private:
  // Callbacks of earlier openings still on the stack, the oldest first.
  std::vector<std::function<void()>> earlierCallbacks;
  int openings = 0;
};
