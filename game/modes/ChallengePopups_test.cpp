// The challenge popups in the game's scene: the hub's expedition carousel drawn from what is stored,
// tickets bought with gold, the intermission's gate answering each kind of video answer, the month's
// gift paid once however the panel ends, and the hub's tutorial on a first visit.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/config/GemConfig.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayView.h"
#include "game/modes/DailyChallengeBox.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/localisation/TextLocalisation.h"
#include "game/modes/ChallengeCompletedView.h"
#include "game/modes/ChallengeInterPopupView.h"
#include "game/modes/ChallengePopupView.h"
#include "game/modes/ChallengeScene_test.h"
#include "game/modes/ChallengePromoButton.h"
#include "game/modes/ChallengeTutorialView2.h"
#include "game/modes/ChallengesData.h"
#include "game/modes/DailyChallengesData.h"
#include "game/modes/ExpeditionCarousel.h"
#include "game/modes/GiftAnimation.h"
#include "game/modes/MonthlyChallengeCount.h"
#include "game/ui/LocationPopupView.h"
#include "game/ui/MenuActionUtility.h"
#include "engine/core/Clock.h"
#include "platform/ads/AdMediationSdk.h"

namespace {

std::vector<int> FirstIds(int count) {
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) ids.push_back(ChallengesData::kFirstLocationId + i);
  return ids;
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
int ShownCount(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  int shown = 0;
  for (const auto& object : objects) shown += Shown(object) ? 1 : 0;
  return shown;
}

class ChallengePopups : public ChallengeScene {
 public:
  ExpeditionCarousel* OpenHub() {
    navigation->OpenPopup<ChallengePopupView>();
    app.AdvanceTime(1.5);
    return ExpeditionCarousel::FindInstance();
  }
  // The carousel's card of the location.
  static Expedition* Card(ExpeditionCarousel& carousel, int locationId) {
    for (const auto& card : carousel.expeditions)
      if (card && card->challenge.GoldAmountOrCardId == locationId) return card.Get();
    return nullptr;
  }
};

TEST_F(ChallengePopups, TheCarouselHoldsTheCompletedExpeditionsAndTheNextOneOpenOnIt) {
  struct Case {
    const char* name;
    int completed;
    std::optional<Challenge> stored;  // under CurrentExpedition (its id also under CurrentExpeditionId)
    int drawnFrom;                    // the first card drawn at once
    bool priceShown;
    TextNames playText;
    bool storedKept;
  };
  Challenge ticket = ExpeditionCarousel::CreateChallenge(*ChallengesData::ChallengeLocations()[0], std::nullopt, std::nullopt);
  ticket.UserHasTicket = true;
  ticket.CurrentLevel = 2;
  Challenge gate = ticket;
  gate.TargetInterCount = 1;  // a lost game left with videos owed: ticket and progress are gone
  const Case cases[] = {
      {"a first visit", 0, std::nullopt, 0, true, TextNames::PlayText, false},
      {"twelve completed", 12, std::nullopt, 9, true, TextNames::PlayText, false},
      {"a ticket held", 0, ticket, 0, false, TextNames::ingame97, true},
      {"a ticket lost at the gate", 0, gate, 0, true, TextNames::PlayText, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(true);
    if (c.completed) LS::Set(SKe::CompletedExpeditions, std::optional<std::vector<int>>(FirstIds(c.completed)));
    if (c.stored) {
      LS::Set(SKe::CurrentExpedition, c.stored);
      LS::Set(SKe::CurrentExpeditionId, c.stored->ChallengeId);
    }
    ExpeditionCarousel* carousel = OpenHub();
    ASSERT_TRUE(carousel);
    ASSERT_EQ(static_cast<int>(carousel->expeditions.size()), c.completed + 1);
    EXPECT_EQ(carousel->currenPage, c.completed);
    EXPECT_EQ(carousel->progressText->text(), std::to_string(c.completed) + "/100");
    for (int i = 0; i <= c.completed; ++i) {
      Expedition& card = *carousel->expeditions[static_cast<std::size_t>(i)];
      EXPECT_EQ(Shown(card.container), i >= c.drawnFrom) << i;
      EXPECT_EQ(card.challenge.IsWon, i < c.completed) << i;
      if (i < c.completed && i >= c.drawnFrom) {
        EXPECT_TRUE(card.completedButton->gameObject().activeSelf());
        EXPECT_EQ(ShownCount(card.starLight), card.challenge.TotalLevelNumber);
      }
    }
    Expedition& next = *carousel->expeditions.back();
    EXPECT_FALSE(next.completedButton->gameObject().activeSelf());
    EXPECT_EQ(ShownCount(next.stars), next.challenge.TotalLevelNumber);
    EXPECT_EQ(ShownCount(next.starLight), next.challenge.CurrentLevel - 1);
    EXPECT_EQ(Shown(next.priceObjects[0]), c.priceShown);
    EXPECT_EQ(next.playText->text(), TextLocalisation::Text(c.playText, true));
    EXPECT_EQ(LS::Get(SKe::CurrentExpedition).has_value(), c.storedKept);
    LSh::ResetActiveChallenge();
  }
}

TEST_F(ChallengePopups, ACardsPictureOpensItsLocationOverTheHub) {
  Build(true);
  ExpeditionCarousel* carousel = OpenHub();
  ASSERT_TRUE(carousel && !carousel->expeditions.empty());
  Expedition& card = *carousel->expeditions.back();
  ASSERT_TRUE(card.thumb && card.thumb->button);
  EXPECT_EQ(card.thumb->location.get(), card.location.get());
  Tap(card.thumb->button.Get());
  app.Step(2);
  EXPECT_EQ(TopPopup(), "LocationPopupView");
  LocationPopupView* popup = LocationPopupView::Instance();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->location.get(), card.location.get());
}

TEST_F(ChallengePopups, ATicketIsChargedOnceByTheTapThatStartsTheExpedition) {
  struct Case {
    const char* name;
    int goldOverFee;
    bool holdsTicket;
    bool starts;
    bool charged;
  };
  const Case cases[] = {
      {"exactly the fee", 0, false, true, true},
      {"one coin short", -1, false, false, false},
      {"a ticket held, no gold", -1000, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(true);
    const int fee = ExpeditionCarousel::GetCurrentExpedition()->EntryFee;
    if (c.holdsTicket) {
      Challenge held = *ExpeditionCarousel::GetCurrentExpedition();
      held.UserHasTicket = true;
      LS::Set(SKe::CurrentExpedition, std::optional<Challenge>(held));
    }
    const int gold = std::max(0, fee + c.goldOverFee);
    LS::Set(SKe::GoldAmount, gold);
    ExpeditionCarousel* carousel = OpenHub();
    Expedition* card = Card(*carousel, ChallengesData::kFirstLocationId);
    ASSERT_TRUE(card);
    const std::string id = card->challenge.ChallengeId;
    Tap(card->playButton.Get());  // the hub closes with its cards
    app.Step(2);
    EXPECT_EQ(Wallet::Gold(), c.charged ? gold - fee : gold);
    EXPECT_EQ(Screen(), c.starts ? "GameplayView" : "MainView");
    EXPECT_EQ(LS::Get(SKe::CurrentExpedition).has_value() && LS::Get(SKe::CurrentExpedition)->UserHasTicket, c.starts);
    EXPECT_EQ(LSh::ActiveChallenge != nullptr, c.starts);
    if (c.starts) {
      EXPECT_EQ(LS::Get(SKe::CurrentExpeditionId), id);
      EXPECT_TRUE(Bootstrap::IsChallenge());
    } else {
      EXPECT_EQ(TopPopup(), "ShopPopupView");  // the wallet offers gold
    }
    LSh::ResetActiveChallenge();
  }
}

TEST_F(ChallengePopups, TheGateBeforeAGameOpensOnlyForAWatchedVideo) {
  struct Case {
    const char* name;
    bool loaded;
    double watchSeconds;
    bool starts;
  };
  const Case cases[] = {
      {"watched to the end", true, 5.5, true},
      {"closed early", true, 2, false},
      {"nothing to show", false, 5.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(false);
    LS::Milestone(Milestone::ChallengeWinned);  // no race tutorial over the next try
    Challenge daily = *DailyChallengesData::CurrentChallenge();
    daily.TargetInterCount = 1;
    daily.CurrentLevel = 2;
    DailyChallengesData::SaveDailyChallenge(daily);
    services->AdsSandbox().Faults().SetNoFill(platform::AdFormat::Rewarded, !c.loaded);
    navigation->OpenPopup<ChallengePopupView>();
    app.AdvanceTime(1);
    Tap(DailyChallengeBox::Instance()->playButton.Get());
    EXPECT_EQ(TopPopup(), "ChallengeInterPopupView");
    EXPECT_FALSE(ChallengeInterPopupView::IsGameEnd);
    auto* gate = ChallengeInterPopupView::Instance();
    app.AdvanceTime(2.5);  // no interstitial before a game: the watch button after about 1.8 s
    EXPECT_TRUE(gate->watchAdsButton->gameObject().activeSelf());
    EXPECT_FALSE(gate->nextButton->gameObject().activeSelf());
    Tap(gate->watchAdsButton.Get());
    app.AdvanceTime(c.watchSeconds);
    services->AdsSandbox().CloseShownAd();
    app.AdvanceTime(1);
    // The next try starts (and owes its own video from its start on); otherwise the gate stays.
    EXPECT_EQ(Screen(), c.starts ? "GameplayView" : "MainView");
    if (!c.starts) {
      EXPECT_EQ(DailyChallengesData::CurrentChallenge()->TargetInterCount, 1);
    }
    EXPECT_EQ(TopPopup(), c.starts ? "" : "ChallengeInterPopupView");
    LSh::ResetActiveChallenge();
  }
}

// The 5th win of a month pays the first gift (350 and three hints), the 6th the challenge's gold:
// once, whether the panel runs its course, is closed at once or the scene goes with the app.
TEST_F(ChallengePopups, TheMonthsRewardIsPaidOnceHoweverThePanelEnds) {
  enum class End { RunsOut, ClosedAtOnce, AppStops };
  struct Case {
    const char* name;
    int wonBefore;
    End end;
    int gold;
    int hints;
  };
  const int plain = GemConfig::MorningEveningChallengeReward();
  const Case cases[] = {
      {"gift, runs out", 4, End::RunsOut, 350, 3},
      {"gift, closed at once", 4, End::ClosedAtOnce, 350, 3},
      {"gift, the app stops", 4, End::AppStops, 350, 3},
      {"plain gold, runs out", 5, End::RunsOut, plain, 0},
      {"plain gold, closed at once", 5, End::ClosedAtOnce, plain, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(false);
    MonthlyChallengeCount::Set(engine::Clock::Now(), c.wonBefore);
    LS::Set(SKe::GoldAmount, 10);
    LS::Set(SKe::HintAmount, 1);
    Challenge daily = *DailyChallengesData::CurrentChallenge();
    daily.IsWon = true;
    LSh::SetActiveChallenge(std::make_shared<Challenge>(daily));
    Bootstrap::GameMode = GameMode::Challenge;
    LevelCompleteView::Open();
    app.Step();
    auto* panel = ChallengeCompletedView::Instance();
    ASSERT_TRUE(panel && panel->gameObject().activeInHierarchy());
    EXPECT_EQ(MonthlyChallengeCount::Current(), c.wonBefore + 1);
    const auto paid = [&] {
      EXPECT_EQ(Wallet::Gold(), 10 + c.gold);
      EXPECT_EQ(LS::Get(SKe::HintAmount), 1 + c.hints);
    };
    paid();  // stored with the count, before anything is shown
    switch (c.end) {
      case End::RunsOut: {
        // At a milestone the gift's bar fills and the gift opens on what was stored; it is gone
        // by the time the buttons show.
        bool opened = false;
        for (int step = 0; step < 200; ++step) {
          app.AdvanceTime(0.1);
          const GiftAnimation* bar = panel->giftAnimation.Get();
          const Gift* gift = bar ? bar->gift.Get() : nullptr;
          if (gift && gift->gem && gift->gem->activeSelf() && bar->progressBar->value() == 1.f) opened = true;
        }
        EXPECT_EQ(opened, c.hints > 0);
        EXPECT_FALSE(panel->giftAnimation->gift);
        EXPECT_TRUE(panel->finished);
        break;
      }
      case End::ClosedAtOnce:
        panel->OnBackClick();
        app.Step(2);
        EXPECT_EQ(Screen(), "MainView");
        break;
      case End::AppStops:
        for (engine::GameObject* root : engine::Scene::Current()->roots()) engine::Destroy(root);
        app.Step(2);
        break;
    }
    app.AdvanceTime(10);
    paid();
    EXPECT_EQ(MonthlyChallengeCount::Current(), c.wonBefore + 1);
    LSh::ResetActiveChallenge();
  }
}

TEST_F(ChallengePopups, ThePanelsButtonsActOnlyOnceShown) {
  Build(false);
  LS::Milestone(Milestone::ChallengeWinned);  // no race tutorial over the board
  Challenge daily = *DailyChallengesData::CurrentChallenge();
  daily.IsWon = true;
  LSh::SetActiveChallenge(std::make_shared<Challenge>(daily));
  Bootstrap::GameMode = GameMode::Challenge;
  navigation->ToScreen<GameplayView>();
  LevelCompleteView::Open();
  app.AdvanceTime(4);
  auto* panel = ChallengeCompletedView::Instance();
  Tap(panel->mainMenuButton.Get());
  EXPECT_EQ(TopPopup(), "LevelCompleteView");
  app.AdvanceTime(10);
  Tap(panel->mainMenuButton.Get());
  app.Step();
  EXPECT_EQ(TopPopup(), "");
  EXPECT_EQ(Screen(), "MainView");
}

// Once the board is in place a promotion that is on shakes after 5 s and every 15 s, each shake
// 0.6 s long and ending where it started; switched off it stays still.
TEST_F(ChallengePopups, ThePromotionShakesEveryFifteenSecondsWhileOn) {
  Build(true);
  navigation->ToScreen<GameplayView>();
  app.AdvanceTime(8);  // the level laid out and its buttons in
  ChallengePromoButton* promo = ChallengePromoButton::Instance();
  ASSERT_TRUE(promo);
  promo->SetEnabled(true);
  const engine::Vector2 rest = promo->transform().localPosition();
  const auto moved = [&] { return engine::Vector2::Distance(promo->transform().localPosition(), rest) > 0.01f; };
  // Whether it moved at some step of the span that starts `from` seconds after the call.
  double now = 0;
  const auto movesWithin = [&](double from, double to) {
    app.AdvanceTime(from - now);
    bool seen = false;
    for (double t = from; t < to; t += 0.05) {
      app.AdvanceTime(0.05);
      seen = seen || moved();
    }
    now = to;
    return seen;
  };
  promo->StartShaking();
  promo->StartShaking();  // a second level's call replaces the first's shaking
  struct Span {
    double from, to;
    bool moves;
  };
  const Span spans[] = {{0, 4.9, false}, {5.0, 5.6, true}, {5.7, 19.9, false}, {20.0, 20.6, true}};
  for (const Span& span : spans) {
    EXPECT_EQ(movesWithin(span.from, span.to), span.moves) << span.from << " to " << span.to;
  }
  app.AdvanceTime(0.2);
  EXPECT_FALSE(moved());
  promo->SetEnabled(false);
  promo->SetEnabled(true);  // on again, but not shaking until the next board is in place
  now = 0;
  EXPECT_FALSE(movesWithin(0, 30));
}

TEST_F(ChallengePopups, AFirstVisitShowsTheHubsTutorialWhoseButtonLeadsOn) {
  Build(true);
  MenuActionUtility::ChallengeMenu();
  app.AdvanceTime(1);
  EXPECT_EQ(TopPopup(), "ChallengeTutorialView2");
  Tap(ChallengeTutorialView2::Instance()->bgButton.Get());  // beside the card: it only closes
  app.AdvanceTime(1);
  EXPECT_EQ(TopPopup(), "");
  MenuActionUtility::ChallengeMenu();
  app.AdvanceTime(1);
  Tap(ChallengeTutorialView2::Instance()->gotItButton.Get());
  app.AdvanceTime(1);
  EXPECT_EQ(TopPopup(), "ChallengePopupView");
  EXPECT_TRUE(LS::HasEvent(GameEvent::FirstChallengeStarted));
  ChallengePopupView::Instance()->OnBackClick();
  app.AdvanceTime(1);
  MenuActionUtility::ChallengeMenu();  // the hub at once from now on
  app.AdvanceTime(1);
  EXPECT_EQ(TopPopup(), "ChallengePopupView");
}

TEST_F(ChallengePopups, TheMonthLineEndsWithTheDottedCapitalIInTurkish) {
  Build(false);
  for (const Language language : {Language::EN, Language::TR}) {
    LSh::SetLanguage(language);
    const std::string word = TextLocalisation::Text(TextNames::ingame540);
    const std::string line = ChallengeCompletedView::MonthLine(3);
    EXPECT_EQ(line.rfind(TextLocalisation::GetMonthText(3, true) + " " + word, 0), 0u) << line;
    EXPECT_EQ(line.ends_with("\u0130"), language == Language::TR) << line;
  }
}

}  // namespace
