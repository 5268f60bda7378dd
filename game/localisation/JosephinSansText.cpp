/*
 * Awake, enabling and a language change all lead to SetAssets, which lets FontChoice set the font
 * and offset using the flags kept in this component. Refresh also sets the text again, and runs
 * before the component registers for language changes.
 */
#include "game/localisation/JosephinSansText.h"

#include "engine/scene/GameObject.h"
#include "game/localisation/FontChoice.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LSh.h"

void JosephinSansText::Awake() {
  text = gameObject().GetComponent<engine::Text>();
  SetAssets();
}

void JosephinSansText::SetAssets() {
  if (engine::Text* label = text.Get())
    FontChoice::Apply(*label, LSh::Language(), noJLangs, {asset, fallbackAsset, fallbackAsset2, cjkAsset}, buffer,
                      toUpwards, upwarded);
}

void JosephinSansText::Refresh() {
  text = gameObject().GetComponent<engine::Text>();
  SetAssets();
  // The same text again, so the label renders it in the new font.
  if (engine::Text* label = text.Get()) label->SetText(std::string(label->text()));
}

void JosephinSansText::OnEnable() {
  Refresh();
  TextLocalisation::AddListener(this);
}

void JosephinSansText::LocalisationChanged() { Refresh(); }

void JosephinSansText::OnDisable() { TextLocalisation::RemoveListener(this); }

// The catalogue was given a plain pointer to this component, so it must not outlive it there.
void JosephinSansText::OnDestroy() { TextLocalisation::RemoveListener(this); }
