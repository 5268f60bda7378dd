// The navigator lookup of every game component; kept apart so the base's header does not depend on
// the navigation types (the navigator is itself a BrindleBehaviour).
#include "engine/scene/Scene.h"
#include "game/core/BrindleBehaviour.h"
#include "game/core/UINavigation.h"

UINavigation* BrindleBehaviour::Navigation() {
  if (auto* cached = dynamic_cast<UINavigation*>(navigation.Get())) return cached;
  UINavigation* found = engine::FindObjectOfType<UINavigation>();
  navigation = found;
  return found;
}
