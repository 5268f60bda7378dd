#pragma once
// The invalid-word tab of the report mode: the level's found words as a list of toggles, one of
// which the player picks and reports through the report broker. Main thread only.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "game/core/BrindleSingleton.h"
#include "game/modes/WordSelectButton.h"

class ReportBroker;

class ReportInvalidWordPopupView : public BrindleSingleton<ReportInvalidWordPopupView> {
 public:
  ReportInvalidWordPopupView() = default;
  ReportInvalidWordPopupView(const ReportInvalidWordPopupView&) = default;

  // Scene data.
  engine::Ref<WordSelectButton> wordTemplate;
  engine::Ref<engine::GameObject> layout;
  engine::Ref<engine::ToggleGroup> toggleGroup;
  engine::Ref<engine::Button> reportButton, cancelButton;
  engine::Ref<engine::Text> reportText, confirmationText;
  engine::Ref<engine::GameObject> normalVersion;

  std::optional<std::string> currentWord;
  engine::Ref<ReportBroker> broker;

  void SetSelectedWord(const std::string& word);
  void Report();
  void Cancel();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(wordTemplate, layout, toggleGroup, reportButton, cancelButton, reportText, confirmationText, normalVersion,
      broker);
  }

 private:
  void SetReportPossible(bool possible);
  std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> listeners;
};
