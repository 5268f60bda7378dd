#include "game/gameplay/ui/SelectedWordView.h"

void SelectedWordView::Initialize(GameBroker* broker) {
  GameplayObject::Initialize(broker);
  SetWord("");
}

void SelectedWordView::SetWord(const std::string& value) {
  word = value;
  if (text) text->SetText(value);
}
