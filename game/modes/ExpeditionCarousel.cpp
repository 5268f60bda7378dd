/*
 * Builds the row of expedition cards from the locations and the stored progress, and keeps the
 * viewed page in step with the scroll snap. Draw clears the old cards, creates one for each
 * location, hands them to the snap and opens on the last page. Swipes come back through the snap's
 * events into Select, which draws the card reached and then announces the page, so that distant
 * cards let go of their content. The list of cards, the current page and the start time are the
 * state these steps share.
 */
#include "game/modes/ExpeditionCarousel.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/config/GemConfig.h"
#include "game/modes/ChallengesData.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

engine::Event<int> ExpeditionCarousel::OnPageChage;

namespace {
// The event is static, so its listeners would outlive a process reset; the constant exists to
// register this cleanup during static initialisation.
const bool kResetHooked = engine::OnProcessReset([] { ExpeditionCarousel::OnPageChage.RemoveAll(); });

bool Holds(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }
}  // namespace

// Difficulty, number of games and fee follow from how many expeditions are completed, not from the
// location itself. Progress and ticket are taken over from the current expedition when it is at
// the same location; any other card starts at level 1 without a ticket.
Challenge ExpeditionCarousel::CreateChallenge(const Location& location, const std::optional<std::vector<int>>& completed,
                                              const std::optional<Challenge>& current) {
  const std::vector<int> done = completed.value_or(std::vector<int>{});
  const int count = static_cast<int>(done.size());
  Challenge challenge;
  challenge.ChallengeId = std::to_string(location.LocationId);
  challenge.GoldAmountOrCardId = location.LocationId;
  // Both limits are inclusive: 30 completed is still Easy, 31 is Medium, 70 is still Medium and 71
  // is Hard.
  if (count <= 30) {
    challenge.ChallengeDifficulty = ChallengeDifficulty::Easy;
    challenge.TotalLevelNumber = 3;
  } else if (count <= 70) {
    challenge.ChallengeDifficulty = ChallengeDifficulty::Medium;
    challenge.TotalLevelNumber = 5;
  } else {
    challenge.ChallengeDifficulty = ChallengeDifficulty::Hard;
    challenge.TotalLevelNumber = 7;
  }
  // Integer division raises the fee by one base cost for every three completed: 0 to 2 completed
  // cost one, 3 cost two, and 31 cost eleven (31 / 3 = 10, plus 1).
  challenge.EntryFee = GemConfig::ExpeditionCost() * (count / 3 + 1);
  const bool sameLocation = current && current->GoldAmountOrCardId == location.LocationId;
  challenge.CurrentLevel = sameLocation ? current->CurrentLevel : 1;
  challenge.UserHasTicket = sameLocation && current->UserHasTicket;
  challenge.IsWon = Holds(done, location.LocationId);
  challenge.IsExpedition = true;
  challenge.ExpeditionName = ChallengesData::DisplayName(location);
  return challenge;
}

// A stored record is returned while its TargetInterCount is not above zero and its location is not
// completed; otherwise it is erased. The replacement is the uncompleted location with the lowest
// id. It is only returned, not stored, since storing happens when a ticket is bought. With every
// location completed the result is empty.
std::optional<Challenge> ExpeditionCarousel::GetCurrentExpedition() {
  const std::vector<int> completed = LS::Get(SKe::CompletedExpeditions).value_or(std::vector<int>{});
  if (const std::optional<Challenge> stored = LS::Get(SKe::CurrentExpedition)) {
    if (stored->TargetInterCount <= 0 && !Holds(completed, stored->GoldAmountOrCardId)) return stored;
    LS::Set(SKe::CurrentExpedition, std::optional<Challenge>());
  }
  std::vector<std::shared_ptr<Location>> byId = ChallengesData::ChallengeLocations();
  std::stable_sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) { return a->LocationId < b->LocationId; });
  for (const auto& location : byId)
    if (!Holds(completed, location->LocationId)) return CreateChallenge(*location, completed, std::nullopt);
  return std::nullopt;
}

void ExpeditionCarousel::OnEnable() {
  BrindleSingleton::OnEnable();
  // Select measures its quiet period from this moment.
  start = engine::Time::time();
}

void ExpeditionCarousel::OnDisable() {
  DestroyCards();
  BrindleSingleton::OnDisable();
}

// The snap gives up its pages first, then whatever is left under the list is destroyed, so cards
// that never reached the snap go as well. Clearing the vector makes Select ignore every page until
// new cards exist.
void ExpeditionCarousel::DestroyCards() {
  if (HorizontalScrollSnapExt* snap = scrollSnap.Get())
    for (engine::GameObject* page : snap->RemoveAllChildren()) engine::Destroy(page);
  if (engine::RectTransform* list = listTransform.Get())
    for (engine::GameObject* child : list->gameObject().GetChildren()) engine::Destroy(child);
  expeditions.clear();
}

void ExpeditionCarousel::Init() {
  // The listeners stay on the snap across redraws; adding them at each Restart would run Select
  // several times for one swipe.
  if (init) return;
  init = true;
  HorizontalScrollSnapExt* snap = scrollSnap.Get();
  if (!snap) return;
  engine::Ref<ExpeditionCarousel> self(this);
  snap->onUserSwipe.Add([] {});
  snap->onSelectionChangeEndEvent.Add([self](int page) {
    if (ExpeditionCarousel* carousel = self.Get()) carousel->OnSelectionChangeEnd(page);
  });
  snap->onSelectionChangeStartEvent.Add([] {});
  snap->onSelectionPageChangedEvent.Add([self](int page) {
    if (ExpeditionCarousel* carousel = self.Get()) carousel->OnCurrentScreenChange(page);
  });
}

// Both snap events lead here, so one swipe may arrive twice; a card already selected ignores the
// repeat. Pages reported just after enabling are dropped, as are indexes outside the list.
void ExpeditionCarousel::Select(int page) {
  if (engine::Time::time() - start < kIgnoreSeconds) return;
  if (page < 0 || page >= static_cast<int>(expeditions.size())) return;
  if (Expedition* card = expeditions[static_cast<std::size_t>(page)].Get()) card->OnSelected();
  currenPage = page;
  // Invoked after the card is selected: cards listen only while selected, and each compares its
  // own page with this one to decide whether to let go.
  OnPageChage.Invoke(page);
}

void ExpeditionCarousel::OnSelectionChangeEnd(int page) { Select(page); }
void ExpeditionCarousel::OnCurrentScreenChange(int page) { Select(page); }

void ExpeditionCarousel::Restart() {
  Init();
  DestroyCards();
}

engine::Routine ExpeditionCarousel::Draw() {
  co_await WaitForFrames(5);
  Restart();
  const std::optional<std::vector<int>> completed = LS::Get(SKe::CompletedExpeditions);
  const std::optional<Challenge> current = GetCurrentExpedition();
  if (engine::Text* text = progressText.Get())
    text->SetText(fmt::format("{0}/{1}", completed ? completed->size() : 0, ChallengesData::kExpeditionCount));
  Expedition* prototype = expeditionTemplate.Get();
  engine::RectTransform* list = listTransform.Get();
  if (!prototype || !list) co_return;
  const std::vector<std::shared_ptr<Location>> locations = ChallengesData::GetChallenges(completed);
  const int n = static_cast<int>(locations.size());
  for (int i = 0; i < n; ++i) {
    const std::shared_ptr<Location>& location = locations[static_cast<std::size_t>(i)];
    Expedition* card = engine::Instantiate(*prototype, &list->gameObject());
    card->gameObject().SetName("Expedition" + std::to_string(location->LocationId));
    card->gameObject().SetActive(true);
    // Record, location and page must be in place before OnSelected, which draws from them at once
    // and compares the page later.
    card->challenge = CreateChallenge(*location, completed, current);
    card->location = location;
    card->page = i;
    // The current expedition is drawn wherever it lies in the row, even far from the end. If it is
    // also among the last cards, the second OnSelected below returns at once.
    if (current && current->GoldAmountOrCardId == location->LocationId) card->OnSelected();
    expeditions.emplace_back(card);
    // The carousel opens on the last page, so the cards nearest the end are the ones filled now;
    // the others wait until they are paged to.
    if (std::abs(i - (n - 1)) <= kDrawnAtOnce) card->OnSelected();
  }
  HorizontalScrollSnapExt* snap = scrollSnap.Get();
  if (snap) {
    // The snap is switched off while its pages are added and comes back some frames later, before
    // it is told which page to go to.
    snap->SetEnabled(false);
    for (const auto& ref : expeditions)
      if (Expedition* card = ref.Get()) snap->AddChild(card->gameObject());
    // An empty row gives page 0 instead of -1.
    snap->startingScreen = std::max(0, n - 1);
  }
  currenPage = std::max(0, n - 1);
  co_await WaitForFrames(5);
  // Fetched again because the snap may have gone during the frames waited.
  if ((snap = scrollSnap.Get())) {
    snap->SetEnabled(true);
    snap->GoToScreen(currenPage);
  }
}

// Moves on by one and wraps: with five cards, page 4 leads to page 0. The checks run after the
// delay, as the cards may have been destroyed meanwhile, and an empty list would mean a division
// by zero in the remainder.
void ExpeditionCarousel::Next() {
  engine::Ref<ExpeditionCarousel> self(this);
  engine::Tweens::DelayedCall(0.3f, [self] {
    ExpeditionCarousel* carousel = self.Get();
    if (!carousel || carousel->expeditions.empty()) return;
    carousel->ToPage((carousel->currenPage + 1) % static_cast<int>(carousel->expeditions.size()), false);
  });
}

void ExpeditionCarousel::Last() {
  engine::Ref<ExpeditionCarousel> self(this);
  engine::Tweens::DelayedCall(0.3f, [self] {
    ExpeditionCarousel* carousel = self.Get();
    if (!carousel || carousel->expeditions.empty()) return;
    carousel->ToPage(static_cast<int>(carousel->expeditions.size()) - 1, false);
  });
}

void ExpeditionCarousel::ToPage(int index, bool click) {
  // A move made by code records its page right away, so a following Next counts from it. For a
  // click, currenPage is left to Select, once the snap reports the page.
  if (!click) currenPage = index;
  if (HorizontalScrollSnapExt* snap = scrollSnap.Get()) snap->GoToScreen(index);
}

void ExpeditionCarousel::ToSlider() {
  if (HorizontalScrollSnapExt* snap = scrollSnap.Get()) snap->gameObject().SetActive(true);
}

// The card becomes the last page. Its page field is not touched here and should equal its index in
// the list, because the distance check in OnPageChange relies on it.
void ExpeditionCarousel::Add(Expedition& card) {
  expeditions.emplace_back(&card);
  if (HorizontalScrollSnapExt* snap = scrollSnap.Get()) snap->AddChild(card.gameObject());
}
