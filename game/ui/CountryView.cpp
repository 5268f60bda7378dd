/*
 * Initialize stores the data, starts the growing animation and draws at once. Draw hands the
 * master country to DrawMaster and gives other countries one thumbnail per location. Widgets that
 * are not set are skipped, and the result turns false only when a thumbnail reports failure.
 */
#include "game/ui/CountryView.h"

#include <string>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/content/MasterCountry.h"
#include "game/content/WorldTourData.h"
#include "game/localisation/TextLocalisation.h"
#include "game/localisation/TextNames.h"
#include "game/storage/LSh.h"

namespace {

std::shared_ptr<engine::Texture> Gradient(int n) {
  return engine::Resources::LoadTexture("Backgrounds/Gradients/" + std::to_string(n));
}

}  // namespace

bool CountryView::Initialize(std::shared_ptr<Country> place, std::shared_ptr<Location> currentLocation) {
  country = std::move(place);
  current = std::move(currentLocation);
  transform().SetLocalScale({0.f, 0.f});
  engine::Tweens::Scale(transform(), 1.f, 0.5f);
  return Draw();
}

bool CountryView::Draw() {
  if (!country) return true;
  // This branch comes first, because the level range and the thumbnails below are not drawn for
  // the master country.
  if (dynamic_cast<const MasterCountry*>(country.get())) {
    DrawMaster();
    return true;
  }
  const int level = LSh::CurrentLevel();
  // Strictly below: with a last level of 20, the mark is hidden at level 20 and appears at 21.
  if (collectedIcon) collectedIcon->SetActive(country->EndLevel() < level);
  // For orders from 0 up the remainder is 0 to 7, so order 10 takes gradient 2, and gradient 8
  // stays with the master card.
  if (image) image->SetTexture(Gradient(country->CountryOrder() % 8));
  if (countryName) countryName->SetText(WorldTourData::GetCountryName(country.get()));
  if (levelsEx)
    levelsEx->SetText(TextLocalisation::Text(TextNames::LevelText) + " " + std::to_string(country->StartLevel()) +
                      " - " + std::to_string(country->EndLevel()));
  if (lockObj) lockObj->SetActive(false);
  bool all = true;
  thumbs.clear();
  if (!locationThumbTemplate || !cardsTransform) return all;
  for (const std::shared_ptr<Location>& location : country->Locations()) {
    LocationThumb* thumb = engine::Instantiate(*locationThumbTemplate, &cardsTransform->gameObject());
    thumb->gameObject().SetActive(true);
    thumbs.emplace_back(thumb);
    // A failure only clears the flag; the loop goes on, so the remaining locations still get their
    // thumbnails.
    if (!thumb->Initialize(location, current.get(), false, false)) all = false;
  }
  return all;
}

void CountryView::DrawMaster() {
  if (collectedIcon) collectedIcon->SetActive(false);
  if (image) image->SetTexture(Gradient(8));
  if (countryName) countryName->SetText(TextLocalisation::Text(TextNames::ingame545));
  if (levelsEx)
    levelsEx->SetText(TextLocalisation::Text(TextNames::LevelText) + " " + std::to_string(country->StartLevel()) + "+");
  if (lockObj) lockObj->SetActive(LSh::CurrentLevel() < country->StartLevel());
}

void CountryView::Close() {
  // The Ref covers a card that is removed while it is still shrinking.
  engine::Ref<CountryView> self(this);
  engine::Tweens::Scale(transform(), 0.f, 0.1f)->OnComplete([self] {
    if (CountryView* card = self.Get()) engine::Destroy(&card->gameObject());
  });
}
