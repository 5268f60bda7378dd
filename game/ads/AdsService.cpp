#include "game/ads/AdsService.h"

void AdsService::ShowInterstitial(AdsPlacement /*placement*/, const std::function<void(AdViewResult)>& callback) {
  if (callback) callback(AdViewResult::NotDisplayed);
}
