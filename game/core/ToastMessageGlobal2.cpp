/*
 * Shows a toast on this very banner, without a scene search, through the inherited routine, and
 * can end it early.
 */
#include "game/core/ToastMessageGlobal2.h"

#include "engine/scene/GameObject.h"
#include "game/core/DescriptiveError.h"

void ToastMessageGlobal2::Show(const std::string& message, float messageDurationInSeconds,
                               std::function<void()> action) {
  try {
    Message(message, messageDurationInSeconds, std::move(action));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "ShowToastMessage");
  }
}

void ToastMessageGlobal2::Kill() {
  // Stopping the routine drops the action it holds; clearing the handle leaves the banner ready
  // for the next message.
  if (current) StopRoutine(current);
  current = {};
  if (engine::Text* label = text.Get()) label->SetColor(SetAlphaToZero(label->color()));
  if (engine::Image* bg = image.Get()) bg->SetColor(SetAlphaToZero(bg->color()));
  gameObject().SetActive(false);
}
