#pragma once
// One letter on the wheel: its label, the selection circle behind it, its place in the current
// selection (SelectionIndex: 0 when not selected, else 1-based) and the slot it was last sent to
// (TargetPosition, in the space of the wheel's centre that holds the letters). Selecting and
// deselecting play the rising and falling letter notes.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Text.h"
#include "game/core/AudioService.h"


class WheelLetterView : public engine::Behaviour {
 public:
  WheelLetterView() = default;
  WheelLetterView(const WheelLetterView&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> selectedObject;
  engine::Ref<engine::Text> text;

  int SelectionIndex = 0;
  char32_t Letter = U'\0';
  engine::Vector2 TargetPosition;
  std::string Id;

  // Sets the letter and the label, and a new Id.
  void SetLetter(char32_t letter);
  // Sends the view to a point of the wheel (its holder's local space) with a 0.5 s move.
  void SetPosition(engine::Vector2 wheelPosition);
  // Where the letter rests on screen once it has reached its slot and the wheel stands at full
  // scale, whatever the board animation does to the wheel meanwhile.
  engine::Vector2 RestingPoint() const;
  // A finger at `worldPoint` touches the letter: it lies within `hitRadius` (in the wheel's space)
  // of the letter's centre, as the wheel is scaled now; a wheel scaled to nothing is never touched.
  bool Covers(engine::Vector2 worldPoint, float hitRadius) const;
  // Marks the letter selected at `selectionIndex` (or deselected), plays its note, colours and shows
  // or hides the selection circle. Throws std::logic_error without a running level's colours.
  void ShowSelection(bool isSelect, int selectionIndex);
  // Fades the label in over 0.3 s.
  void SetAlpha();
  void PlaySound(bool isSelect, int selectionIndex, bool clear);
  void Destroy();

  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kFadeSeconds = 0.3f;

 protected:
  void Awake() override;
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(selectedObject, text, audioManager);
  }

 private:
  AudioService* Audio();
  engine::Ref<AudioService> audioManager;
};
