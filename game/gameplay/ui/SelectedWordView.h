#pragma once
// The word preview above the wheel: shows the letters of the current selection. This is its
// smallest form (the text of the selection); its animations come with the in-game messages.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameplayObject.h"

class SelectedWordView : public GameplayObject<SelectedWordView> {
 public:
  SelectedWordView() = default;
  SelectedWordView(const SelectedWordView&) = default;

  // Scene data.
  engine::Ref<engine::Text> text;

  void Initialize(GameBroker* broker) override;
  void SetWord(const std::string& word);
  const std::string& Word() const { return word; }
  // Where the preview sits in the crossword modes and in word reports; one place in this form.
  void ToNormalPosition() {}
  void ToReportPosition() {}

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject::VisitRefs(v);
    v(text);
  }

 private:
  std::string word;
};
