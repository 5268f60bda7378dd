#pragma once
// The feedback popup that follows a "no" to the rating request: a title and a subtitle (the two parts
// of one text) over a field the player types into. Send hands the typed text to analytics as a plain
// value (never read as markup or a command) and counts the rating answer once; the shade closes it
// without sending. Closing frees gameplay. Main thread only.
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"

class FeedbackView : public PopupView<FeedbackView> {
 public:
  static constexpr std::string_view ViewName = "FeedbackView";

  FeedbackView() = default;
  FeedbackView(const FeedbackView& other)
      : PopupView(other), title(other.title), subtitle(other.subtitle), feedbackTextField(other.feedbackTextField),
        sendButton(other.sendButton), bgButton(other.bgButton) {}

  // Scene data.
  engine::Ref<engine::Text> title, subtitle;
  engine::Ref<engine::InputField> feedbackTextField;
  engine::Ref<engine::Button> sendButton, bgButton;

  void OnSendClick();
  void OnBackgroundClick();

  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(title, subtitle, feedbackTextField, sendButton, bgButton);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(const engine::Ref<engine::Button>& button, void (FeedbackView::*handler)());

  struct Listening {
    engine::Ref<engine::Button> button;
    engine::EventHandle handle{};
  };
  std::vector<Listening> listening;
  bool closing = false;
};
