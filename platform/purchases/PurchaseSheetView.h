#pragma once
// The sandbox store's confirm sheet: a payment sheet rising from the bottom of its own canvas above
// the game's and the test ads (below the consent form), naming the store, the product and its local
// price, with Buy and Cancel. It reports the player's answer, or its removal by any other way (the
// scene ending), through the hooks it is given, exactly once.
//
// Concurrency: main thread only.
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>

namespace platform {

class PurchaseSheetView : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 29500;

  struct Details {
    std::string title;        // the product's title
    std::string priceString;  // "$4.99"
  };
  struct Hooks {
    std::function<void()> bought;
    std::function<void()> cancelled;  // the Cancel button or a tap beside the sheet
    std::function<void()> gone;       // removed without an answer
  };

  // Builds the sheet as a new root of the current scene.
  static PurchaseSheetView* Show(const Details& details, Hooks hooks);

  // What the buttons do: report the answer (once) and remove the sheet.
  void Buy();
  void Cancel();

 protected:
  void OnDestroy() override;

 private:
  void Answer(const std::function<void()>& hook, const char* what);

  Hooks hooks_;
  bool answered_ = false;
};

}  // namespace platform
