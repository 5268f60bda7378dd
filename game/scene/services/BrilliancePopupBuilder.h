#pragma once
// Builds the brilliance leaderboard popup under the popups root: the backdrop below the chrome's
// header, the three tabs with their marker, the scrolling list with its hidden row template and
// loading ring, and the player's own row pinned under the list (a tap on it opens the profile).
#include "engine/scene/GameObject.h"

class BrilliancePopupView;

class BrilliancePopupBuilder {
 public:
  static BrilliancePopupView* Build(engine::GameObject& popupsRoot);
};
