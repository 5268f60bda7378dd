/*
 * Fills and runs one card of the carousel, from being selected to starting the expedition.
 * Selection shows the container, draws the card and subscribes it to the carousel's page event; a
 * page change that leads too far away hides it and ends that subscription. Play charges for a
 * ticket if none is held, stores the record, makes a copy of it the active challenge and switches
 * to the gameplay screen. The record and location must be set before the card is selected, because
 * drawing reads both.
 */
#include "game/modes/Expedition.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/modes/ChallengeViewParts.h"
#include "game/content/WorldTourData.h"
#include "game/core/AudioService.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/GameplayView.h"
#include "game/localisation/TextLocalisation.h"
#include "game/localisation/TextNames.h"
#include "game/modes/ChallengeLevelManager.h"
#include "game/modes/ExpeditionCarousel.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"

namespace {
using namespace ChallengeViewParts;

// With a count of 3 and five objects, the first three are switched on and the last two off. A
// count of zero or below switches all of them off, which is why the index is cast to int and
// compared as signed.
void ShowFirst(const std::vector<engine::Ref<engine::GameObject>>& objects, int count) {
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (engine::GameObject* object = objects[i].Get()) object->SetActive(static_cast<int>(i) < count);
}

}  // namespace

void Expedition::OnEnable() {
  BrindleBehaviour::OnEnable();
  if (engine::Button* button = playButton.Get()) {
    engine::Ref<Expedition> self(this);
    playHandle = button->onClick().Add([self] {
      if (Expedition* card = self.Get()) card->Play();
    });
  }
}

// Pairs with OnEnable: without the removal, each hide and show would add one more click listener,
// and a single tap would call Play several times.
void Expedition::OnDisable() {
  if (engine::Button* button = playButton.Get(); button && playHandle) button->onClick().Remove(playHandle);
  playHandle = {};
  BrindleBehaviour::OnDisable();
}

// The page subscription is kept while the card is disabled, so it has to end here at the latest:
// the event is static and outlives the card.
void Expedition::OnDestroy() {
  if (pageHandle) ExpeditionCarousel::OnPageChage.Remove(pageHandle);
  pageHandle = {};
  BrindleBehaviour::OnDestroy();
}

void Expedition::Initialize(const Challenge& record, std::shared_ptr<Location> place, bool isCurrent, int pageIndex) {
  challenge = record;
  location = std::move(place);
  page = pageIndex;
  if (isCurrent) OnSelected();
}

void Expedition::OnSelected() {
  // A second subscription would overwrite pageHandle, and the first could then no longer be
  // removed.
  if (selected) return;
  engine::Ref<Expedition> self(this);
  pageHandle = ExpeditionCarousel::OnPageChage.Add([self](int newPage) {
    if (Expedition* card = self.Get()) card->OnPageChange(newPage);
  });
  selected = true;
  if (engine::GameObject* content = container.Get()) content->SetActive(true);
  Draw();
}

// The drawn flag stays set, so selecting the card again just shows the container with its earlier
// content instead of filling it anew.
void Expedition::Deselect() {
  if (!selected) return;
  selected = false;
  if (engine::GameObject* content = container.Get()) content->SetActive(false);
  if (pageHandle) ExpeditionCarousel::OnPageChage.Remove(pageHandle);
  pageHandle = {};
}

void Expedition::OnPageChange(int newPage) {
  // For a card on page 2, viewing page 7 is a distance of 5 and keeps it; page 8 lets it go.
  if (std::abs(page - newPage) > kKeepDrawnPages) Deselect();
}

std::string Expedition::GetCountry(const Location& place) { return WorldTourData::GetExpeditionCountry(place); }

void Expedition::Draw() {
  const std::string storedId = LS::Get(SKe::CurrentExpeditionId);
  // This check comes before the drawn test, so it runs at every selection: the stored id must not
  // go on naming a card that has no ticket.
  if (storedId == challenge.ChallengeId && !challenge.UserHasTicket) LS::Set(SKe::CurrentExpeditionId, std::string());
  if (drawn) return;
  drawn = true;
  // Every expedition's place is shown, reached on the tour or not, and fetched when missing.
  if (LocationThumb* picture = thumb.Get(); picture && location) picture->Initialize(location, nullptr, true, true);
  if (engine::Text* price = priceText.Get()) price->SetText(fmt::format("   ({0}   ", challenge.EntryFee));
  if (engine::Button* done = completedButton.Get()) done->gameObject().SetActive(challenge.IsWon);
  if (engine::Button* play = playButton.Get()) play->gameObject().SetActive(!challenge.IsWon);
  if (engine::Text* name = title.Get()) name->SetText(challenge.ExpeditionName);
  if (engine::Text* country = subtitle.Get()) {
    std::string line;
    // GetCountry throws for a location without a country; the subtitle is then left blank and the
    // rest of the card is still drawn.
    try {
      if (location) line = GetCountry(*location);
    } catch (const std::exception&) {
    }
    country->SetText(line);
  }
  ShowFirst(difficultyLight, static_cast<int>(challenge.ChallengeDifficulty) + 1);
  ShowFirst(stars, challenge.TotalLevelNumber);
  // CurrentLevel counts from 1 and names the game to be played next, so level 3 lights two stars
  // and level 1 none. A won expedition lights them all.
  ShowFirst(starLight, challenge.IsWon ? challenge.TotalLevelNumber : challenge.CurrentLevel - 1);
  for (const auto& ref : priceObjects)
    if (engine::GameObject* object = ref.Get()) object->SetActive(!challenge.UserHasTicket);
  if (engine::Text* label = playText.Get()) {
    const bool started = LS::Get(SKe::CurrentExpeditionId) == challenge.ChallengeId && challenge.UserHasTicket;
    label->SetText(TextOr(started ? TextNames::ingame97 : TextNames::PlayText, true));
  }
}

void Expedition::Play() {
  if (challenge.IsWon) return;
  if (!challenge.UserHasTicket) {
    Wallet* wallet = Wallet::FindInstance();
    // When the gold cannot be spent, the method leaves before the ticket is set or anything is
    // stored, so the card stays as it was.
    if (!wallet || !wallet->SpendGold(challenge.EntryFee)) return;
    // GetCurrentExpedition in the carousel returns a stored record only while this count is zero
    // or less.
    challenge.TargetInterCount = 0;
    challenge.UserHasTicket = true;
    LS::Set(SKe::CurrentExpedition, std::optional<Challenge>(challenge));
    // Draw fills a card once; clearing the flag makes it run again, so that the price objects
    // disappear now that the ticket is held.
    drawn = false;
    Draw();
    Tracking::TrackChallengeBought(challenge);
  }
  LS::Set(SKe::CurrentExpeditionId, challenge.ChallengeId);
  ChallengeLevelManager::ExpLocation = location;
  // The active challenge is a copy, so progress made in play does not change this card's own
  // record.
  LSh::SetActiveChallenge(std::make_shared<Challenge>(challenge));
  GameplayNavigation::CloseAllPopups();
  Bootstrap::GameMode = GameMode::Challenge;
  GameplayNavigation::ToScreen<GameplayView>();
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewClick);
}
