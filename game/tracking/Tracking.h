#pragma once
// The game's analytics events, one operation per event: each builds one ordered key/value map and
// sends it under the event's name to the attribution SDK; a few also go to the social network SDK as
// app events. Event names, key names, key order and value types are the game's format towards these
// services. Enumeration values (language, product) are written as their enumerator names.
//
// Fire and forget: with no platform services set up nothing is sent, and a failing sink is logged
// through DescriptiveError and never reaches the caller (a purchase being granted or a test being
// drawn must not stop over an analytics line). Main thread, except TrackLevelsetDownload, which the
// level-set selection may send from a remote read's completion.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/Language.h"
#include "game/economy/ProductId.h"

struct Challenge;
struct LevelInformation;

class Tracking {
 public:
  Tracking() = delete;

  // The store product of a completed purchase, as the attribution SDK's purchase record wants it.
  struct StoreProduct {
    std::string storeProductId;  // the store's identifier of the product
    std::string transactionId;
  };

  // The one path of custom events to the attribution SDK.
  static void SendAttributionEvent(nlohmann::ordered_json values, const std::string& name);

  // Purchases. price is the store's decimal price of the product, isoCurrencyCode its currency.
  // "purchaseInitiated" / "purchaseFailed": productId, timestamp, productPrice, isoCurrencyCode,
  // language (the application language), currentGold, totalPowerup.
  static void TrackPurchaseInitiated(ProductId productId, double price, const std::string& isoCurrencyCode);
  static void TrackPurchaseFailed(ProductId productId, double price, const std::string& isoCurrencyCode);
  // "purchaseCompleted" (sent before the goods are granted): the keys above with is_revenue_event and
  // purchaseType ("{id}Purchase") before currentGold; then the attribution purchase record under
  // purchaseType with the same values, not restored.
  static void TrackPurchaseCompleted(ProductId productId, double price, const std::string& isoCurrencyCode,
                                     const StoreProduct& storeProduct);
  // "successfulInAppPurchase": the purchase log's line, language the stored one.
  static void TrackSuccessfullPurchase(const std::string& logId, const std::string& transactionId,
                                       const std::string& productId, const std::string& storeProductId,
                                       const std::string& isoCurrencyCode, const std::string& localPrice);

  // The level events ("...Challenge" in a challenge; nothing in the grammar quiz), each with the ad
  // impressions since the last level event. The game start counts a new game of the level; the
  // game-closed event carries the current game's statistics and the session's word-found lists, the
  // puzzle-completed one the level's summed statistics and word-found lists, followed by
  // "unmatchedWords" and, for single-play levels 10, 20, 30 and 40, the social "level_reached_{N}".
  static void TrackGameStart(const LevelInformation& levelInformation);
  static void TrackGameClosed(const LevelInformation& levelInformation);
  static void TrackPuzzleCompleted(const LevelInformation& levelInformation);

  // "oneWordChallenge": the mini game completed.
  static void TrackOneWordChallenge(std::int32_t levelId, std::int32_t duration, const std::string& word,
                                    std::int32_t reward);
  // "feedback" with like true: the store-rating request accepted.
  static void TrackRateInAppStore();
  // "feedback" with the text and like false: the feedback form sent.
  static void TrackFeedback(const std::string& feedbackText);
  // "notification_open": the app was opened through a local notification.
  static void TrackAppOpenThroughNotification();
  // "viewShop": the shop popup shown.
  static void TrackViewShop();
  // "levelsetDownload": a level set chosen at start-up.
  static void TrackLevelsetDownload(::Language language, const std::string& levelsetName);
  // "ABTestTrack": an A/B test drew its value.
  static void TrackABTest(const std::string& type, std::int32_t result);
  // "triviaTrack": a grammar question answered for the first time; the counts include this answer.
  static void TrackTrivia(const std::string& question, const std::string& correctAnswer,
                          const std::string& wrongAnswer, std::int32_t questionNo, std::int32_t correctCount,
                          std::int32_t wrongCount, bool correct);
  // "challengeTrack": a challenge or expedition game ended; botInterval is the simulated opponent's
  // solve interval.
  static void TrackChallengeGameComplete(const Challenge& challenge, float botInterval);
  // "challengeBought": an expedition ticket bought.
  static void TrackChallengeBought(const Challenge& challenge);
  // "challengeRewardedWatched": a rewarded video of the intermission viewed.
  static void TrackChallengeRewarded(const Challenge& challenge);
  // "challengeHook": a level's challenge promotion.
  static void TrackChallengeHook(std::int32_t level, bool isExpedition, bool popupOpened, bool challengeStarted);
  // "adminOpen": the admin popup shown.
  static void TrackAdminOpen();

  // The social network's "AdImpression" app event: the revenue to sum, "fb_currency" "USD" and the
  // ad type as "format".
  static void ImprToFacebook(double value, const std::string& format);
  // The social network's "fb_mobile_purchase" app event: the gathered ad revenue to sum.
  static void ImprToFacebookAsPurchase(double value);

  // Kept with their formats; the game sends none of them.
  static void TrackClaimGold();
  static void TrackCardDownload(std::int32_t cardId);
  static void TrackABTestForceDefault(const std::string& type, std::int32_t result);
  static void TrackTopUser();
  static void TrackPackSelection(nlohmann::ordered_json values);
  static void TrackGoldGiven(std::int32_t amount, const std::string& reason);
  static void TrackRewardedVideoFail(std::int32_t remainingSpin, const std::string& errorDesc, std::int32_t errorCode);
  static void TrackOfflineBan(bool isBanned);
};
