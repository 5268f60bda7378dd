/*
 * Fills the tour popup with country cards over several frames and takes them away again. Enabling
 * clears old cards, fades the backdrop in and starts the card routine; disabling or going back
 * stops that routine. The loading flag and the list of cards are shared between the routine and
 * the back button.
 */
#include "game/ui/ProgressPopupView.h"

#include <algorithm>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/content/BackgroundImageService.h"
#include "game/content/WorldTourData.h"
#include "game/core/AudioService.h"
#include "game/ui/MenuDisplayUtility.h"

namespace {

void Play(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}

}  // namespace

void ProgressPopupView::OnEnable() {
  PopupView::OnEnable();
  // Must come before StartRoutine below, because Clear stops all routines of this view and would
  // end the new one too.
  Clear();
  MenuDisplayUtility::ProgressPopup();
  if (background) {
    background->SetColor(background->color().WithAlpha(0.f));
    engine::Tweens::Fade(*background, 1.f, 0.5f);
  }
  loading = true;
  StartRoutine(Draw());
  Play(AudioId::NewPopupClose);
}

void ProgressPopupView::OnDisable() {
  StopAllRoutines();
  PopupView::OnDisable();
}

void ProgressPopupView::Clear() {
  // Stopped first, so a suspended Draw cannot wake later and add a card to the emptied list.
  StopAllRoutines();
  for (const auto& card : countries)
    if (card) engine::Destroy(&card->gameObject());
  countries.clear();
  engine::Resources::UnloadUnusedAssets();
}

void ProgressPopupView::OnBackClick() {
  loading = false;
  PopupView::OnBackClick();
  MenuDisplayUtility::Revert(true);
  Clear();
  Play(AudioId::NewPopupClose2);
}

engine::Routine ProgressPopupView::Draw() {
  const std::shared_ptr<Location> current = WorldTourData::Current();
  bool allPictures = true;
  std::vector<std::shared_ptr<Country>> order = WorldTourData::CountryList();
  // Sorts a local copy; countries with equal order numbers keep their order from the tour list.
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a->CountryOrder() < b->CountryOrder(); });
  for (const std::shared_ptr<Country>& country : order) {
    if (!countryTemplate || !contentTransform) break;
    CountryView* card = engine::Instantiate(*countryTemplate, &contentTransform->gameObject());
    card->gameObject().SetActive(true);
    const bool complete = card->Initialize(country, current);
    countries.emplace_back(card);
    co_await engine::NextFrame();
    if (!complete) allPictures = false;
    // Checked after the frame's pause, since back may have been pressed meanwhile; leaving here
    // also skips the picture recovery.
    if (!loading) co_return;
  }
  if (!allPictures)
    if (BackgroundImageService* pictures = BackgroundImageService::FindInstance()) pictures->Recover();
}
