#pragma once
// The letter wheel below the board: one letter view per letter of the puzzle in a random order,
// evenly on a circle (slot 0 at the top, clockwise), the hit radius of one letter, both handed to
// the broker for the drag. In single play the wheel changes its letters when the next slot needs a
// root word of another length (Transition).
//
// The letters live in the centre's space: slots, radii and letter moves are all local to it, so the
// board animation may scale the centre (the letters' holder) in and out, even to nothing, and the
// wheel still lays out and plays at full size once it stands at full scale again.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "game/gameplay/GameplayObject.h"
#include "game/gameplay/ui/WheelLetterView.h"

class WheelView : public GameplayObject<WheelView> {
 public:
  WheelView() = default;
  WheelView(const WheelView&) = default;

  // Scene data.
  engine::Ref<engine::RectTransform> wheelCenterTransform;
  engine::Ref<engine::RectTransform> wheelRadiusTransform;
  engine::Ref<engine::GameObject> wheelLetterTemplate;

  float wheelRadius = 0.f;
  float selectableRadius = 0.f;
  std::vector<engine::Ref<WheelLetterView>> letterViews;

  // Switches the wheel on and builds, measures, registers and places the puzzle's letters.
  void Create();
  // Removes the letters, stops the placing and switches the wheel off.
  void Destroy();
  void DestroyLetterObjects();
  // Changes the wheel to the letters of `next`, keeping the views it can; the puzzle and its level
  // take the new letters.
  void Transition(const std::string& next);
  // Sends every letter to its slot (only those not there yet unless forced).
  void UpdateLetterPositions(bool force);
  // The slot of letter `index` of `count` in the centre's local space (the centre is the origin).
  engine::Vector2 CalculateLetterPosition(int count, int index) const;
  // The circle's radius and a letter's hit radius for `count` letters, in the centre's local space
  // at its full scale; no letters give a hit radius of 0 (nothing to hit, nothing laid out).
  void CalculateWheelRadius(int count);
  void NotifyBroker();

  // Letter scale for a wheel of `count` letters; others keep `templateScale`.
  static float ScaleFor(int count, float templateScale);

  static constexpr int kPlacingFrames = 10;
  static constexpr float kShrinkSeconds = 0.3f;
  static constexpr float kRescaleSeconds = 0.5f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject::VisitRefs(v);
    v(wheelCenterTransform, wheelRadiusTransform, wheelLetterTemplate, letterViews);
  }

 private:
  void CreateWheelLetters();
  WheelLetterView* CreateWheelLetter(int count);
  engine::Routine UpdatePositions();
  float TemplateScale() const;
  float RadiusAnchorDistance() const;
};
