/*
 * Runs a toast as one routine: fade in, wait, fade out, hide, then call the action. The static
 * entry looks up the screen-wide banner and passes the message to it, logging what is thrown on
 * the way. The handle of the running routine is the only state between calls; a new message stops
 * that routine before starting its own.
 */
#include "game/core/ToastMessageGlobal.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "game/core/DescriptiveError.h"
#include "game/core/TweenShortcuts.h"

namespace {
constexpr float kFadeSeconds = 0.5f;
}

void ToastMessageGlobal::Show(const std::string& message, float messageDurationInSeconds,
                              std::function<void()> action) {
  try {
    ToastMessageGlobal* banner = ScreenBanner();
    if (!banner) throw std::runtime_error("no ToastMessageGlobal in the scene");
    banner->Message(message, messageDurationInSeconds, std::move(action));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "ShowToastMessage");
  }
}

// The instance banners (the progress path's tooltip) are toasts too; a global message goes on the
// screen-wide banner, never into one of them.
ToastMessageGlobal* ToastMessageGlobal::ScreenBanner() {
  // The exact type is compared because the search also yields derived banners, which a cast would
  // accept.
  for (ToastMessageGlobal* candidate : engine::FindObjectsOfType<ToastMessageGlobal>(true))
    if (typeid(*candidate) == typeid(ToastMessageGlobal)) return candidate;
  return nullptr;
}

engine::Color ToastMessageGlobal::SetAlphaToZero(engine::Color color) {
  color.a = 0.0f;
  return color;
}

void ToastMessageGlobal::Message(const std::string& message, float messageDurationInSeconds,
                                 std::function<void()> action) {
  // A running toast is cut short: its action never runs.
  if (current) StopRoutine(current);
  current = {};
  if (engine::Image* bg = image.Get()) bg->SetColor(SetAlphaToZero(bg->color()));
  if (engine::Text* label = text.Get()) {
    label->SetColor(SetAlphaToZero(label->color()));
    label->SetText(message);
  }
  // The previous toast left the object inactive when it ended, so it is switched on before the
  // routine starts.
  gameObject().SetActive(true);
  current = StartRoutine(ShowRoutine(messageDurationInSeconds, std::move(action)));
}

engine::Routine ToastMessageGlobal::ShowRoutine(float messageDurationInSeconds, std::function<void()> action) {
  if (engine::Text* label = text.Get()) TweenShortcuts::Fade(*label, 1.0f, kFadeSeconds);
  if (engine::Image* bg = image.Get()) TweenShortcuts::Fade(*bg, BackgroundAlpha(), kFadeSeconds);
  // The wait starts together with the fade-in: a 2 s toast is opaque from 0.5 s to 2 s and gone at
  // 2.5 s.
  co_await engine::WaitForSeconds{messageDurationInSeconds};
  if (engine::Text* label = text.Get()) TweenShortcuts::Fade(*label, 0.0f, kFadeSeconds);
  if (engine::Image* bg = image.Get()) TweenShortcuts::Fade(*bg, 0.0f, kFadeSeconds);
  co_await engine::WaitForSeconds{kFadeSeconds};
  // The handle is cleared and the object hidden before the action runs, so an action may show
  // another toast on this banner. In the reverse order that new toast would be hidden and its
  // handle lost.
  current = {};
  gameObject().SetActive(false);
  if (action) action();
}

void ToastMessageGlobal::VisitRefs(engine::RefVisitor& visitor) {
  BrindleBehaviour::VisitRefs(visitor);
  visitor(image, text);
}
