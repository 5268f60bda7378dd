#pragma once
// A plain in-game toast: a text on a ribbon that pops in, stays two seconds and pops out.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

class ToastMessageView : public engine::Behaviour {
 public:
  ToastMessageView() = default;
  ToastMessageView(const ToastMessageView&) = default;

  // Scene data.
  engine::Ref<engine::Text> _textMeshProUgui;
  engine::Ref<engine::Shape> _ribbon;

  void ShowMessage(const std::string& message);

  static constexpr float kShowSeconds = 2.f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(_textMeshProUgui, _ribbon);
  }
};
