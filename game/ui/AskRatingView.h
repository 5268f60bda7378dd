#pragma once
// The store-rating request that a single-play level may open at its start. Opening it stores the
// level it was shown at (whichever button is then pressed). Yes frees gameplay and opens the game's
// store page; no leads to the feedback popup; close and the shade free gameplay and close it.
// Main thread only.
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/PopupView.h"

class AskRatingView : public PopupView<AskRatingView> {
 public:
  static constexpr std::string_view ViewName = "AskRatingView";

  AskRatingView() = default;
  AskRatingView(const AskRatingView& other)
      : PopupView(other), yesButton(other.yesButton), noButton(other.noButton), closeButton(other.closeButton),
        bgButton(other.bgButton) {}

  // Scene data.
  engine::Ref<engine::Button> yesButton, noButton, closeButton, bgButton;

  // Opens the request over whatever is open; false when the scene has none.
  static bool Open();

  void OnYesClick();
  void OnNoClick();
  void OnCloseClick();

  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(yesButton, noButton, closeButton, bgButton);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(const engine::Ref<engine::Button>& button, void (AskRatingView::*handler)());
  // Disappear, then `then` runs before or after the popup closes.
  void CloseThen(void (*then)(), bool beforeClosing);

  struct Listening {
    engine::Ref<engine::Button> button;
    engine::EventHandle handle{};
  };
  std::vector<Listening> listening;
  bool answered = false;
};
