#pragma once
// The scene's navigator as the challenge popups reach each other: a popup of another class opens
// only when the scene has it, so a scene built without one (a test's, a demo's) goes on without it.
#include <stdexcept>

#include "game/core/UINavigation.h"
#include "game/gameplay/GameplayNavigation.h"

namespace ChallengeNavigation {

// Whether the scene's navigator knows the popup of class T.
template <class T>
bool Has(UINavigation* navigation) {
  if (!navigation) return false;
  try {
    return navigation->GetPopup<T>() != nullptr;
  } catch (const std::out_of_range&) {
    return false;
  }
}
template <class T>
bool Has() {
  return Has<T>(GameplayNavigation::Navigation());
}

}  // namespace ChallengeNavigation
