#pragma once
// Small steps the challenge popups share: a text of the running language (empty when the catalogue
// has none), the expeditions' test (off until the tests are started), a sound, text fades, and
// hiding the versus header that a finished game leaves on the screen.
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/core/AudioService.h"
#include "game/localisation/TextLocalisation.h"
#include "game/modes/MultiplayerBoxView.h"

namespace ChallengeViewParts {

inline std::string TextOr(TextNames name, bool capitalize = false) {
  try {
    return TextLocalisation::Text(name, capitalize);
  } catch (const std::exception&) {
    return {};
  }
}

inline bool ExpeditionsOn() {
  try {
    return AB::IsOn<Expeditions>();
  } catch (const std::exception&) {
    return false;
  }
}

inline void Sound(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}

inline void TextAlpha(const engine::Ref<engine::Text>& text, float alpha) {
  if (engine::Text* t = text.Get()) t->SetColor(t->color().WithAlpha(alpha));
}

inline void FadeText(const engine::Ref<engine::Text>& text, float seconds) {
  if (engine::Text* t = text.Get()) engine::Tweens::Fade(*t, 1.f, seconds);
}

// A missing header is no fault.
inline void HideVersusHeader() {
  try {
    if (MultiplayerBoxView* header = engine::FindObjectOfType<MultiplayerBoxView>()) header->gameObject().SetActive(false);
  } catch (...) {
  }
}

// The click listeners a popup adds when it opens and removes when it closes.
using Listeners = std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>>;

// Calls the view's handler on a click while the view is alive.
template <class View>
void Listen(Listeners& listeners, View* view, const engine::Ref<engine::Button>& button, void (View::*handler)()) {
  engine::Button* b = button.Get();
  if (!b) return;
  engine::Ref<View> self(view);
  listeners.emplace_back(button, b->onClick().Add([self, handler] {
    if (View* target = self.Get()) (target->*handler)();
  }));
}

inline void Unlisten(Listeners& listeners) {
  for (auto& [button, handle] : listeners)
    if (engine::Button* b = button.Get()) b->onClick().Remove(handle);
  listeners.clear();
}

}  // namespace ChallengeViewParts
