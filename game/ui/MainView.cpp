#include "game/ui/MainView.h"

#include "game/ads/AdsService.h"

#include <string>

#include "game/storage/LSh.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/MenuDisplayUtility.h"

void MainView::OnViewOpen() {
  GameView::OnViewOpen();
  AdsService::HideBanners();
  ShowLevel();
}

void MainView::ShowLevel() {
  if (levelText) levelText->SetText(std::to_string(LSh::CurrentLevel()));
  MenuDisplayUtility::ShowBrilliance();
}

void MainView::OnEnable() {
  if (playButton) playHandle = playButton->onClick().Add([] { MenuActionUtility::Play(); });
}

void MainView::OnDisable() {
  if (playButton) playButton->onClick().Remove(playHandle);
}
