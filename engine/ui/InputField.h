#pragma once
// A one-line (or multi-line) text field: pressing it gives it the focus and keyboard text from the
// window (SDL text input); Backspace deletes, Return ends a single-line edit. A placeholder shows
// while the text is empty; the caret blinks at the end of the text while focused.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password };
  enum class LineType { SingleLine, MultiLineNewline };

  const std::string& text() const { return text_; }
  void SetText(std::string t) { Set(std::move(t), true); }
  void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }
  // In characters; 0 means no limit.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType t) { contentType_ = t; }
  LineType lineType() const { return lineType_; }
  void SetLineType(LineType t) { lineType_ = t; }
  bool readOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { readOnly_ = v; }

  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* t);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* g);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  Event<const std::string&>& onValueChanged() { return onValueChanged_; }
  Event<const std::string&>& onEndEdit() { return onEndEdit_; }
  Event<const std::string&>& onSelect() { return onSelect_; }
  Event<const std::string&>& onDeselect() { return onDeselect_; }

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void VisitRefs(RefVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Set(std::string t, bool notify);
  std::string Accept(const std::string& typed) const;
  void UpdateLabel();

  std::string text_;
  int characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  LineType lineType_ = LineType::SingleLine;
  bool readOnly_ = false;
  bool focused_ = false;
  float blink_ = 0.f;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  Event<const std::string&> onValueChanged_, onEndEdit_, onSelect_, onDeselect_;
};

}  // namespace engine
