/*
 * Runs the builders of the single popups in turn and keeps none of their results. The developer
 * part is compiled in only when LORVANE_DEVELOPER is non-zero, so code for other builds can't
 * count on its views.
 */
#include "game/scene/ui/MenuPopupsBuilder.h"

#include "game/scene/ui/InfoPopupsBuilder.h"
#include "game/scene/ui/RatingPopupsBuilder.h"
#include "game/scene/ui/SettingsPopupBuilder.h"
#if LORVANE_DEVELOPER
#include "game/scene/ui/developer/AdminPopupBuilder.h"
#include "game/ui/developer/SSManager.h"
#include "game/ui/developer/VideoRecorderService.h"
#endif

void MenuPopupsBuilder::Build(engine::GameObject& popupsRoot, engine::GameObject& topRoot) {
  SettingsPopupBuilder::Build(popupsRoot);
  RatingPopupsBuilder::BuildAskRating(popupsRoot);
  RatingPopupsBuilder::BuildFeedback(popupsRoot);
  InfoPopupsBuilder::BuildTerms(popupsRoot);
  InfoPopupsBuilder::BuildTutorialComplete(popupsRoot);
  InfoPopupsBuilder::BuildInternetScreen(topRoot);
#if LORVANE_DEVELOPER
  AdminPopupBuilder::Build(popupsRoot);
  // The screenshot tool waits with both switches off; the recorder's settings only sit there.
  engine::GameObject* tools = engine::GameObject::Create("DeveloperTools");
  // The holder is created without a parent, so the tools stay outside both popup roots.
  engine::GameObject::Create("SSManager", tools)->AddComponent<SSManager>();
  engine::GameObject::Create("VideoRecorderService", tools)->AddComponent<VideoRecorderService>();
#endif
}
