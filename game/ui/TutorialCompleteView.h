#pragma once
// The tutorial-complete popup: the three lines of one text, filled again when the language changes.
// It grows in when opened and shrinks out before it closes.
// Nothing in the game opens it today. Main thread only.
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"
#include "game/localisation/ILocalisationChangedListener.h"

class TutorialCompleteView : public PopupView<TutorialCompleteView>, public ILocalisationChangedListener {
 public:
  static constexpr std::string_view ViewName = "TutorialCompleteView";

  TutorialCompleteView() = default;
  TutorialCompleteView(const TutorialCompleteView& other)
      : PopupView(other), ILocalisationChangedListener(other), text1(other.text1), text2(other.text2),
        text3(other.text3) {}

  // Scene data.
  engine::Ref<engine::Text> text1, text2, text3;

  void LocalisationChanged() override;
  void OnClosePopup();

  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(text1, text2, text3);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
