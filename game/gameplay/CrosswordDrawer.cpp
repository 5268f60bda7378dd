/*
 * Calls SetAlpha on the broker's live wheel letters; a null broker draws nothing.
 */
#include "game/gameplay/CrosswordDrawer.h"

#include "game/gameplay/GameBroker.h"
#include "game/gameplay/ui/WheelLetterView.h"

void CrosswordDrawer::Draw(GameBroker* broker) {
  if (!broker) return;
  for (const auto& letter : broker->WheelLetters)
    if (letter) letter->SetAlpha();
}
