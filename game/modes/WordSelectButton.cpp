/*
 * Keeps a toggle's label in step with its state and passes the word on through WordSelected when
 * switched on.
 */
#include "game/modes/WordSelectButton.h"

void WordSelectButton::SetWord(const std::string& value) {
  word = value;
  if (engine::Text* label = text.Get()) label->SetText(value);
}

void WordSelectButton::OnEnable() {
  engine::Behaviour::OnEnable();
  engine::Toggle* t = toggle.Get();
  // An existing listener is kept, so one value change never calls the handler twice.
  if (!t || listener) return;
  engine::Ref<WordSelectButton> self(this);
  listener = t->onValueChanged().Add([self](bool on) {
    if (WordSelectButton* button = self.Get()) button->OnValueChanged(on);
  });
}

void WordSelectButton::OnDisable() {
  if (engine::Toggle* t = toggle.Get(); t && listener) t->onValueChanged().Remove(*listener);
  listener.reset();
  engine::Behaviour::OnDisable();
}

void WordSelectButton::OnValueChanged(bool on) {
  if (engine::Text* label = text.Get()) label->SetColor(on ? engine::Color::white : kOffColor);
  // Switching off changes the colour only; the list is not told.
  if (on && WordSelected) WordSelected(word);
}
