/*
 * Builds the challenge popups one after another under a single popup layer and keeps none of the
 * results, so each popup lives on as part of that layer.
 */
#include "game/scene/modes/ChallengePopupsBuilder.h"

#include "game/scene/modes/ChallengeInterPopupBuilder.h"
#include "game/scene/modes/ChallengePopupBuilder.h"
#include "game/scene/modes/ChallengePromoBuilder.h"
#include "game/scene/modes/ChallengeTutorialBuilder.h"

void ChallengePopupsBuilder::Build(engine::GameObject& popupLayer) {
  ChallengePopupBuilder::Build(popupLayer);
  ChallengeInterPopupBuilder::Build(popupLayer);
  ChallengeTutorialBuilder::BuildHub(popupLayer);
  ChallengeTutorialBuilder::BuildRace(popupLayer);
  ChallengePromoBuilder::BuildPopup(popupLayer);
}
