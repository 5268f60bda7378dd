/*
 * Enabling and every language change run the same two steps: the font for the stored language,
 * then the text. A text given from outside sets isExternal, which makes the text step return early
 * while the font step goes on. Both ways of setting a text can pass through WrapWord, which
 * expects a text not yet wrapped.
 */
#include "game/localisation/FallbackText.h"

#include <fmt/format.h>

#include "game/localisation/FontChoice.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LSh.h"

namespace {
// A plain number with a decimal point whatever the device's locale ("26", "19.5").
std::string PlainNumber(float value) {
  std::string s = fmt::format("{:.2f}", value);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // 19.5 is formatted as "19.50" and loses one zero; 26 goes from "26.00" to "26." and needs the
  // point removed too.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

void FallbackText::Awake() {
  label();
  SetAssets();
}

void FallbackText::OnEnable() {
  SetAssets();
  SetText();
  TextLocalisation::AddListener(this);
}

void FallbackText::LocalisationChanged() {
  SetAssets();
  SetText();
}

void FallbackText::SetAssets() {
  engine::Text* target = label();
  if (!target) return;
  FontChoice::Apply(*target, LSh::Language(), noJLangs, {asset, fallbackAsset, fallbackAsset2, cjkAsset}, buffer,
                    toUpwards, upwarded);
}

void FallbackText::SetText() {
  if (isExternal) return;
  // The wrap below reads the label back, so the plain localised text must be put there first;
  // otherwise each refresh would wrap the wrapped text again.
  LocalisedText::SetText();
  _isSizeOverrided = false;
  if (overrideSizeLowLines) {
    if (engine::Text* target = label()) target->SetText(WrapWord(target->text()));
  }
}

void FallbackText::SetText(std::string str) {
  engine::Text* target = label();
  isExternal = true;
  _isSizeOverrided = false;
  if (overrideSizeLowLines) str = WrapWord(str);
  if (target) target->SetText(std::move(str));
}

std::string FallbackText::WrapWord(const std::string& input) {
  const auto last = input.find_last_not_of(" \t\r\n");
  if (last == std::string::npos) return input;
  const std::string trimmed = input.substr(0, last + 1);
  // The trimmed text ends in a non-blank, so at least one character follows this blank.
  const auto blank = trimmed.rfind(' ');
  if (blank == std::string::npos) return input;
  const float size = (label() ? label()->fontSize() : 0.f) * lowLineRatio;
  return fmt::format("{0}\n<size={1}>{2}</size>", trimmed.substr(0, blank), PlainNumber(size),
                     trimmed.substr(blank + 1));
}
