/*
 * Turns keyboard events into an edited UTF-8 string and shows it through a label. While focused,
 * Update copies the stored text, applies the frame's keys to the copy with typed text filtered by
 * Accept, and hands it to Set, which applies the line and length rules, stores the result and
 * notifies. Text set from code enters at Set and so skips the content type filter.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Cuts `s` to at most `limit` code points.
std::string Limit(const std::string& s, int limit) {
  if (limit <= 0) return s;
  std::size_t i = 0, len = 0;
  // Decode reports each code point's byte length, so the cut falls between characters: with limit
  // 2, "aéb" (4 bytes) keeps its first 3 bytes.
  for (int n = 0; i < s.size() && n < limit; ++n, i += len) utf8::Decode(s, i, len);
  return s.substr(0, i);
}

// Drops continuation bytes (10xxxxxx) until a lead byte has gone too: "é" (C3 A9) loses A9, then
// C3. An empty string stays empty.
void PopCodePoint(std::string& s) {
  while (!s.empty()) {
    const auto c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;  // removed a lead (or single) byte
  }
}

}  // namespace

void InputField::VisitRefs(RefVisitor& v) {
  Selectable::VisitRefs(v);
  v(textComponent_, placeholder_);
}

void InputField::SetCharacterLimit(int n) {
  characterLimit_ = std::max(0, n);
  // Runs the stored text through the new limit; listeners hear of it only if it was cut.
  Set(text_, true);
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  UpdateLabel();
}

std::string InputField::Accept(const std::string& typed) const {
  std::string out;
  for (std::size_t i = 0, len = 0; i < typed.size(); i += len) {
    const char32_t cp = utf8::Decode(typed, i, len);
    const std::string_view ch(typed.data() + i, len);
    if (cp == U'\r' || (cp == U'\n' && lineType_ == LineType::SingleLine)) continue;
    if (cp < 0x20 && cp != U'\n') continue;
    bool ok = true;
    const bool ascii = cp < 0x80;
    // Above 0x7F this keeps only the low byte, so the cases below test `ascii` before trusting it.
    const char c = static_cast<char>(cp);
    switch (contentType_) {
      case ContentType::IntegerNumber: ok = ascii && (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && text_.empty() && out.empty())); break;
      case ContentType::DecimalNumber: ok = ascii && (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',' || c == '-'); break;
      case ContentType::Alphanumeric: ok = !ascii || std::isalnum(static_cast<unsigned char>(c)); break;
      case ContentType::EmailAddress: ok = !ascii || std::isalnum(static_cast<unsigned char>(c)) || std::string_view("@._-+").find(c) != std::string_view::npos; break;
      default: break;
    }
    if (ok) out.append(ch);
  }
  return out;
}

void InputField::Set(std::string t, bool notify) {
  if (lineType_ == LineType::SingleLine) std::erase_if(t, [](char c) { return c == '\n' || c == '\r'; });
  // Line breaks are already gone here and use up none of the limit: "a\nb" with limit 2 becomes
  // "ab".
  t = Limit(t, characterLimit_);
  // Typing past the limit ends here, without an event.
  if (t == text_) {
    UpdateLabel();
    return;
  }
  text_ = std::move(t);
  UpdateLabel();
  if (notify) onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (focused_ || readOnly_ || !IsInteractable()) return;
  focused_ = true;
  blink_ = 0.f;
  Input::SetTextInputActive(true);
  onSelect_.Invoke(text_);
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the events, so a listener that deactivates the field again returns at once.
  focused_ = false;
  Input::SetTextInputActive(false);
  UpdateLabel();
  onEndEdit_.Invoke(text_);
  onDeselect_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Select();
  ActivateInputField();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Disabling ends the focus without raising the end-edit or deselect events.
  if (focused_) {
    focused_ = false;
    Input::SetTextInputActive(false);
  }
  Selectable::OnDisable();
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  // Editing a copy makes several keys in one frame a single change with one notification.
  std::string edited = text_;
  bool submit = false;
  for (const KeyEvent& k : Input::keyEvents()) {
    if (!k.text.empty()) {
      edited += Accept(k.text);
      continue;
    }
    switch (k.key) {
      case KeyCode::Backspace: PopCodePoint(edited); break;
      case KeyCode::Return:
        // Ending the edit waits until the loop is over, so text typed in the same frame is stored
        // before onEndEdit_ reports it.
        if (lineType_ == LineType::SingleLine) submit = true;
        else edited += '\n';
        break;
      default: break;
    }
  }
  if (edited != text_) Set(std::move(edited), true);
  blink_ += Time::unscaledDeltaTime();
  UpdateLabel();
  if (submit) {
    if (EventSystem::current().currentSelectedGameObject() == &gameObject()) EventSystem::current().SetSelectedGameObject(nullptr);
    DeactivateInputField();
  }
}

void InputField::UpdateLabel() {
  if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
  Text* label = textComponent_.Get();
  if (!label) return;
  label->SetSupportRichText(false);
  std::string shown;
  // Only the label is masked; text_ and the events keep the real text.
  if (contentType_ == ContentType::Password) shown.assign(utf8::Count(text_), '*');
  else shown = text_;
  // The caret: on for 0.5 s, off for 0.5 s.
  if (focused_ && std::fmod(blink_, 1.f) < 0.5f) shown += "|";
  label->SetText(std::move(shown));
}

}  // namespace engine
