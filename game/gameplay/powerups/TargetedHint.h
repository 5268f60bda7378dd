#pragma once
// The targeted hint: a press (an owned one, or gold) lights every hidden cell and waits for the
// player's tap; a tap on a lit cell shoots the arrow at it and reveals it, a tap anywhere else or a
// second press cancels and gives one targeted hint back. A tap within 0.1 s of the press is not
// taken. Switched off at every level start. Main thread only.
#include "game/gameplay/powerups/GameplayActionButton.h"

class CrosswordBoxView;

class TargetedHint : public GameplayActionButton<TargetedHint> {
 public:
  TargetedHint() = default;
  TargetedHint(const TargetedHint&) = default;

  // Waiting for the tap on a lit cell.
  bool isOn = false;
  // Game time of the last press or tap.
  float lastClickTime = 0.f;

  void SetEnabled(bool on) override;
  void Act() override;
  // Cancels an armed hint with a refund.
  void Dismiss();

  // The first hidden cell of the board, in board order, under the screen point.
  static CrosswordBoxView* CellAt(engine::Vector2 screenPoint);

  static constexpr float kTapDelay = 0.1f;

 protected:
  void Update() override;
};
