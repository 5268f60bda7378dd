#pragma once
// One letter tile on the board: its label, the cell it sits in, and its flight from the word preview
// into that cell. A tile that flew into a cell already holding one is a secondary tile without a cell.
#include <memory>

#include "engine/core/Vector2Int.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class CrosswordBoxView;

class CrosswordLetterView : public engine::Behaviour {
 public:
  CrosswordLetterView() = default;
  CrosswordLetterView(const CrosswordLetterView&) = default;

  // Scene data: the label.
  engine::Ref<engine::Text> text;

  bool IsMoving = false;
  float dur = 0.f;
  engine::Vector2 TargetPosition;
  engine::Vector2Int GridPosition;
  // The cell that owns the tile; none for a secondary tile.
  engine::Ref<::CrosswordBoxView> CrosswordBoxView;
  std::shared_ptr<engine::Tween> MovingTween;
  std::shared_ptr<engine::Tween> transformTween;

  void SetLetter(char32_t letter);
  char32_t Letter() const { return letter; }
  // Label to opaque in 0.1 s; the owning cell takes the found colour.
  void StyleAccordingToTheme(engine::Color color);
  // Scale 0 -> 1 and label to opaque over the duration.
  void Appear(float duration);
  // Flies to a world point over the duration (growing to full size over duration / 1.5).
  void SetPosition(engine::Vector2 worldPosition, float duration);
  // A short shake in place, unless the tile is flying.
  void Shake();
  // Destroys the tile 0.31 s from now.
  void DestroyAfter();
  void HighlightAnimation();
  void Disappear(float delay);

  static constexpr float kSecondaryLifeSeconds = 0.31f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(text, CrosswordBoxView);
  }

 private:
  char32_t letter = U' ';
};
