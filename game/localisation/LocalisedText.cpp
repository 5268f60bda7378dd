/*
 * Builds the label's final string from the catalogue text and writes it to the Text component on
 * the same object. Enabling shows the text and registers for language changes, and each change
 * runs the virtual SetText again. Start comes after the first enabling, so a label with a textName
 * shows its textNames id until then.
 */
#include "game/localisation/LocalisedText.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/localisation/CultureReference.h"
#include "game/localisation/TextLocalisation.h"

namespace {
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // An empty search text matches at every position, so the loop below would never end.
  if (what.empty()) return;
  // The search resumes behind the inserted text, so a replacement containing "XXX" is not replaced
  // again. Removing "ab" from "aabb" therefore leaves "ab".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}
}  // namespace

engine::Text* LocalisedText::label() {
  if (!_label) _label = gameObject().GetComponent<engine::Text>();
  return _label.Get();
}

void LocalisedText::SetText() {
  engine::Text* target = label();
  std::string text = TextLocalisation::Text(textNames, false);
  if (!xxxReplace.empty()) ReplaceAll(text, "XXX", xxxReplace);
  if (!removeString.empty()) ReplaceAll(text, removeString, "");
  // Upper-casing comes last, so removeString is matched in the original case and the inserted text
  // is capitalised too.
  if (capitalize) text = CultureReference::GetTextInfo().ToUpper(text);
  if (target) target->SetText(std::move(text));
}

void LocalisedText::LocalisationChanged() { SetText(); }

void LocalisedText::OnEnable() {
  SetText();
  TextLocalisation::AddListener(this);
}

void LocalisedText::OnDisable() { TextLocalisation::RemoveListener(this); }

// Removing a listener that is already gone does nothing, so this may follow OnDisable. The
// catalogue holds raw pointers, so none may outlive its label.
void LocalisedText::OnDestroy() { TextLocalisation::RemoveListener(this); }

void LocalisedText::Start() {
  if (!textName.empty()) {
    if (const auto parsed = ParseTextNames(textName)) {
      textNames = *parsed;
      SetText();
    } else {
      // Scene data naming no text: the label keeps what it shows.
      engine::Log::Error("LocalisedText on {}: \"{}\" is not a text name", gameObject().name(), textName);
    }
  }
  label();
}
