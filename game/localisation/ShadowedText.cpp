/*
 * Splits one label into a shadow and a front copy, then keeps both in step. The original component
 * does all the work: it formats the text into its own label through the base class and passes the
 * finished string to the copy. Until Start has made the copy, SetText does nothing.
 */
#include "game/localisation/ShadowedText.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LSh.h"

void ShadowedText::Start() {
  // Without this check a copy could clone itself in turn.
  if (IsSecondary) return;
  shadow = gameObject().GetComponent<engine::Text>();
  engine::GameObject* copy = engine::Instantiate(gameObject(), gameObject().parent());
  if (auto* front = copy->GetComponent<ShadowedText>()) {
    front->IsSecondary = true;
    front->textName = textName;
    front->xxxReplace = xxxReplace;
    front->capitalize = capitalize;
    front->textNames = textNames;
    // Disabling also takes the copy out of the listener set through the inherited OnDisable.
    front->SetEnabled(false);
  }
  text = copy->GetComponent<engine::Text>();
  // Coloured only after the cloning, so that the front copy keeps the label's original colour.
  if (engine::Text* s = shadow.Get()) s->SetColor(shadowColor);
  auto& rt = copy->transform();
  const engine::Vector2 p = rt.localPosition();
  rt.SetLocalPosition(engine::Vector2{p.x - 3.f, p.y + 3.f});
  LocalisedText::Start();
  SetText();  // the base shows the text only for a named id; the front copy needs it either way
  // OnEnable may have registered already; AddListener ignores a duplicate.
  TextLocalisation::AddListener(this);
  SetAssets();
}

void ShadowedText::SetText() {
  if (!text || IsSecondary) return;
  LocalisedText::SetText();
  if (engine::Text* s = shadow.Get()) text->SetText(std::string(s->text()));
}

void ShadowedText::SetAssets() {
  const Language language = LSh::Language();
  const bool needsFallback = std::find(noJLangs.begin(), noJLangs.end(), language) != noJLangs.end();
  // A listed language without a fallbackAsset still gets the normal asset.
  const auto& font = needsFallback && fallbackAsset ? fallbackAsset : asset;
  if (engine::Text* t = text.Get()) t->SetFont(font);
  if (engine::Text* s = shadow.Get()) s->SetFont(font);
}

void ShadowedText::OnEnable() {
  SetText();
  TextLocalisation::AddListener(this);
}

void ShadowedText::LocalisationChanged() {
  SetAssets();
  SetText();
}
