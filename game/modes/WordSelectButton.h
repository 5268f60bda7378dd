#pragma once
// One found word in the invalid-word list: a toggle; switched on it lights its text and tells the
// list its word.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class WordSelectButton : public engine::Behaviour {
 public:
  WordSelectButton() = default;
  WordSelectButton(const WordSelectButton& other) : engine::Behaviour(other), toggle(other.toggle), text(other.text) {}

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Text> text;
  std::string word;
  std::function<void(const std::string&)> WordSelected;

  void SetWord(const std::string& value);

  static constexpr engine::Color kOffColor{36.f / 255.f, 36.f / 255.f, 36.f / 255.f, 1.f};

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(toggle, text);
  }

 private:
  void OnValueChanged(bool on);
  std::optional<engine::EventHandle> listener;
};
