/*
 * Fills the list with a toggle for each found word when the view is enabled and clears it again
 * when it is disabled. A toggle switched on hands its word to SetSelectedWord, which stores it and
 * brightens the report button. Report then passes that word to the broker. The click handlers hold
 * a Ref and look the view up at each call, so a click after the view is gone does nothing.
 */
#include "game/modes/ReportInvalidWordPopupView.h"

#include "game/gameplay/Bootstrap.h"
#include "game/modes/ReportBroker.h"

void ReportInvalidWordPopupView::OnEnable() {
  BrindleSingleton::OnEnable();
  engine::Ref<ReportInvalidWordPopupView> self(this);
  auto listen = [&](const engine::Ref<engine::Button>& button, void (ReportInvalidWordPopupView::*handler)()) {
    if (engine::Button* b = button.Get())
      listeners.emplace_back(button, b->onClick().Add([self, handler] {
        if (ReportInvalidWordPopupView* view = self.Get()) (view->*handler)();
      }));
  };
  listen(reportButton, &ReportInvalidWordPopupView::Report);
  listen(cancelButton, &ReportInvalidWordPopupView::Cancel);
  if (engine::GameObject* normal = normalVersion.Get()) normal->SetActive(true);
  // The cast gives null when another kind of broker is current; Report and Cancel then do nothing.
  broker = dynamic_cast<ReportBroker*>(Bootstrap::CurrentBroker.Get());
  currentWord.reset();
  if (wordTemplate && layout) {
    // A std::set is already in sorted text order.
    for (const std::string& word : ReportBroker::SolvedWords) {
      WordSelectButton* item = engine::Instantiate(*wordTemplate, layout.Get());
      item->gameObject().SetActive(true);
      item->WordSelected = [self](const std::string& picked) {
        if (ReportInvalidWordPopupView* view = self.Get()) view->SetSelectedWord(picked);
      };
      item->SetWord(word);
      if (engine::Toggle* toggle = item->toggle.Get()) {
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(toggleGroup.Get());
      }
      // The toggle was cleared without notifying, so the item's own colour change did not run and
      // the off colour is set here.
      if (engine::Text* label = item->text.Get()) label->SetColor(WordSelectButton::kOffColor);
    }
  }
  if (engine::ToggleGroup* group = toggleGroup.Get()) {
    // The list opens with no word picked, a state the group has to permit.
    group->SetAllowSwitchOff(true);
    group->SetAllTogglesOff(false);
  }
  SetReportPossible(false);
  if (engine::Text* confirm = confirmationText.Get()) confirm->gameObject().SetActive(false);
}

// Only the look changes, to an alpha of 1 or 0.4. The button still takes clicks, which is why
// Report checks currentWord itself.
void ReportInvalidWordPopupView::SetReportPossible(bool possible) {
  const float alpha = possible ? 1.f : 0.4f;
  if (engine::Button* b = reportButton.Get())
    if (auto* graphic = b->gameObject().GetComponent<engine::Graphic>()) graphic->SetColor(graphic->color().WithAlpha(alpha));
  if (engine::Text* label = reportText.Get()) label->SetColor(label->color().WithAlpha(alpha));
}

void ReportInvalidWordPopupView::SetSelectedWord(const std::string& word) {
  currentWord = word;
  SetReportPossible(true);
  if (engine::Text* confirm = confirmationText.Get()) confirm->gameObject().SetActive(true);
}

void ReportInvalidWordPopupView::Report() {
  if (!currentWord) return;
  ReportBroker* reportBroker = broker.Get();
  if (!reportBroker) return;
  // SolveWord has to come first: it judges the word and sets or clears the broker's own
  // currentWord.
  reportBroker->SolveWord(*currentWord);
  reportBroker->Report();
}

void ReportInvalidWordPopupView::Cancel() {
  if (ReportBroker* reportBroker = broker.Get()) reportBroker->ExitTheGame();
}

void ReportInvalidWordPopupView::OnDisable() {
  for (auto& [button, handle] : listeners)
    if (engine::Button* b = button.Get()) b->onClick().Remove(handle);
  listeners.clear();
  // The template is spared even when it sits in the layout, because the next OnEnable clones it
  // again.
  if (engine::GameObject* list = layout.Get())
    for (engine::GameObject* child : list->GetChildren())
      if (!wordTemplate || child != &wordTemplate->gameObject()) engine::Destroy(child);
  BrindleSingleton::OnDisable();
}
