#include "game/scene/ui/MenuPopupsBuilder.h"

#include "game/scene/ui/InfoPopupsBuilder.h"
#include "game/scene/ui/RatingPopupsBuilder.h"
#include "game/scene/ui/SettingsPopupBuilder.h"
#if LORVANE_DEVELOPER
#include "game/scene/ui/developer/AdminPopupBuilder.h"
#endif

void MenuPopupsBuilder::Build(engine::GameObject& popupsRoot, engine::GameObject& screensRoot) {
  SettingsPopupBuilder::Build(popupsRoot);
  RatingPopupsBuilder::BuildAskRating(popupsRoot);
  RatingPopupsBuilder::BuildFeedback(popupsRoot);
  InfoPopupsBuilder::BuildTerms(popupsRoot);
  InfoPopupsBuilder::BuildTutorialComplete(popupsRoot);
  InfoPopupsBuilder::BuildInternetScreen(screensRoot);
#if LORVANE_DEVELOPER
  AdminPopupBuilder::Build(popupsRoot);
#endif
}
