/*
 * A change of the stored language reaches OnLanguageChange through the listener added in Start,
 * which runs the steps of one MenuRedraw shared by the whole process. The steps are not part of
 * the component, so they outlast it until a process reset clears them.
 */
#include "game/localisation/LanguageChangeService.h"

#include "engine/core/ProcessState.h"
#include "game/core/AS.h"
#include "game/storage/SKe.h"

namespace {
LanguageChangeService::MenuRedraw redraw;

[[maybe_unused]] const bool registered = engine::OnProcessReset([] { redraw = {}; });

// Calling an empty std::function throws, so a step no widget has filled in is skipped.
void Run(const std::function<void()>& step) {
  if (step) step();
}
}  // namespace

LanguageChangeService::MenuRedraw& LanguageChangeService::Redraw() { return redraw; }

void LanguageChangeService::Start() {
  BrindleSingleton::Start();
  listener_ = SKe::Language.AddValueListener([this](const Language& language) { OnLanguageChange(language); });
  listening_ = true;
}

void LanguageChangeService::OnDestroy() {
  // The listener holds this component: it leaves with it.
  if (listening_) SKe::Language.RemoveValueListener(listener_);
  listening_ = false;
}

void LanguageChangeService::OnLanguageChange(Language) {
  if (!AS::HasGameLoaded) return;
  Run(redraw.settingsLanguageButton);
  Run(redraw.levelName);
  Run(redraw.challengeWidget);
  Run(redraw.notificationCarousel);
  Run(redraw.brilliance);
  Run(redraw.progressPath);
}
