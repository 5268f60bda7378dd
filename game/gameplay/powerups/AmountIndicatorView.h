#pragma once
// The count badge of a power-up button: shows how many the player owns (hidden at zero) and follows
// every change of the stored count; optionally the power-up's gold price. A badge of type None is fed
// by its owner through SetAmount.
#include <cstdint>
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/storage/PowerUpType.h"

class AmountIndicatorView : public engine::Behaviour {
 public:
  AmountIndicatorView() = default;
  // A copy listens for itself once it starts.
  AmountIndicatorView(const AmountIndicatorView& other)
      : engine::Behaviour(other), powerUpType(other.powerUpType), canvasGroup(other.canvasGroup), text(other.text),
        priceText(other.priceText) {}

  // Scene data.
  PowerUpType powerUpType = PowerUpType::None;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> priceText;

  // Fully transparent at 0 or below; the count in the text.
  void SetAmount(std::int32_t amount);

 protected:
  void Start() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(canvasGroup, text, priceText);
  }

 private:
  std::optional<engine::EventHandle> listener;
};
