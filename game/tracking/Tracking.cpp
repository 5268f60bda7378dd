/*
 * Turns game moments into ordered JSON maps and hands them to the attribution service, or for a
 * few events to the social one. The order in which keys are assigned is the order in which they
 * are sent, so the shared helpers append their groups of keys at fixed points. The tracking
 * operations do their work inside Guarded, which runs it at once and logs what it throws. The
 * level events also change stored play statistics: a start opens a new game, while closing and
 * completing read the word lists and empty them, whether or not a service is there to receive the
 * event.
 */
#include "game/tracking/Tracking.h"

#include <charconv>
#include <cstdlib>
#include <exception>
#include <optional>

#include "engine/core/Application.h"
#include "game/ads/AdsTracking.h"
#include "game/content/LevelInformation.h"
#include "game/core/AS.h"
#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/Challenge.h"
#include "game/storage/LSh.h"
#include "game/tracking/GameplayStats.h"
#include "platform/Services.h"

using ojson = nlohmann::ordered_json;

namespace {

// A default-constructed JSON value is null, so each map starts as an explicit object.
ojson Map() { return ojson::object(); }

std::string Name(::Language language) { return std::string(EnumName(language)); }
std::string Name(ProductId productId) { return std::string(EnumName(productId)); }

// A 32-bit float as the number it reads as ("0.7", not the 0.699999988 its double widening shows).
double FloatValue(float value) {
  // to_chars writes the shortest text that reads back as the same float, and 32 characters hold it
  // with room for the terminator, which to_chars does not add and strtod needs. So 0.7f becomes
  // "0.7" and then the double nearest to 0.7.
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  // Without usable text the plain widening is returned, so a value is still sent, only with the
  // longer digits.
  if (error != std::errc()) return static_cast<double>(value);
  *end = '\0';
  return std::strtod(text, nullptr);
}

// The keys land wherever the caller has got to in its map, so the place of this call within an
// operation is part of the event's format.
void AddWallet(ojson& values) {
  values["currentGold"] = LSh::CurrentGoldAmount();
  values["totalPowerup"] = Wallet::TotalPowerUpAmount();
}

// Runs one event's operation; a failure is logged under the operation's name and goes no further.
template <class Build>
void Guarded(const char* operation, Build build) {
  try {
    // The operation runs before Guarded returns, which is what lets the lambdas below capture the
    // caller's parameters by reference. Deferring it would leave those references dangling.
    build();
  } catch (...) {
    // The exception has to be fetched inside the handler, as current_exception returns null once
    // it has been left.
    DescriptiveError::Log(std::current_exception(), operation);
  }
}

// valueToSum is empty for events that carry no amount, which is different from an amount of 0.
void SendSocial(const std::string& name, std::optional<double> valueToSum, ojson parameters) {
  const auto services = platform::Services::Current();
  if (services) services->Social().LogAppEvent(name, valueToSum, std::move(parameters));
}

// Gives the five keys that the initiated, failed and completed purchases share. Callers append
// theirs after them, so a key added here moves into all three events.
ojson PurchaseValues(ProductId productId, double price, const std::string& isoCurrencyCode) {
  ojson values = Map();
  values["productId"] = Name(productId);
  values["timestamp"] = Common::Timestamp();
  values["productPrice"] = price;
  values["isoCurrencyCode"] = isoCurrencyCode;
  values["language"] = Name(AS::Language);
  return values;
}

// The keys every level event opens with.
ojson LevelValues(const LevelInformation& level) {
  ojson values = Map();
  values["timestamp"] = Common::Timestamp();
  // A level without a puzzle still sends the key, with empty text, so the set of keys stays the
  // same.
  values["hash"] = level.Puzzle ? level.Puzzle->LevelHash : std::string();
  values["level"] = level.LevelId;
  values["language"] = Name(level.Language);
  return values;
}

// The opening keys of a closed or completed game: the level's, then wDuration, wTrialCount and
// wOrder (the word-found lists of the metric, read and cleared), then the wallet's.
ojson FinishedGameValues(const LevelInformation& level, const char* metric) {
  ojson values = LevelValues(level);
  // True empties each list as it is read, so this may run once per event: a second call for the
  // same metric would find the lists empty.
  values["wDuration"] = GameplayStats::GetWordFoundValue("duration", metric, true);
  values["wTrialCount"] = GameplayStats::GetWordFoundValue("trial_count", metric, true);
  values["wOrder"] = GameplayStats::GetWordFoundValue("which_word", metric, true);
  AddWallet(values);
  return values;
}

void AddReport(ojson& values, const ojson& report) {
  // Assigning a new key appends it, while a key already in the map keeps its place and gets the
  // new value.
  for (auto it = report.begin(); it != report.end(); ++it) values[it.key()] = it.value();
}

// In a challenge "gameStart" becomes "gameStartChallenge"; in other modes the name is passed
// through.
std::string LevelEventName(const char* name) {
  return Bootstrap::IsChallenge() ? std::string(name) + "Challenge" : std::string(name);
}

}  // namespace

// Has no guard of its own: what the service throws reaches the caller, so the operations here call
// it from within Guarded. The map is taken by value, which lets a caller either move it in or keep
// its own copy.
void Tracking::SendAttributionEvent(ojson values, const std::string& name) {
  const auto services = platform::Services::Current();
  if (services) services->Attribution().SendEvent(name, std::move(values));
}

void Tracking::TrackPurchaseInitiated(ProductId productId, double price, const std::string& isoCurrencyCode) {
  Guarded("TrackPurchaseInitiated", [&] {
    ojson values = PurchaseValues(productId, price, isoCurrencyCode);
    AddWallet(values);
    SendAttributionEvent(std::move(values), "purchaseInitiated");
  });
}

void Tracking::TrackPurchaseFailed(ProductId productId, double price, const std::string& isoCurrencyCode) {
  Guarded("TrackPurchaseFailed", [&] {
    ojson values = PurchaseValues(productId, price, isoCurrencyCode);
    AddWallet(values);
    SendAttributionEvent(std::move(values), "purchaseFailed");
  });
}

void Tracking::TrackPurchaseCompleted(ProductId productId, double price, const std::string& isoCurrencyCode,
                                      const StoreProduct& storeProduct) {
  Guarded("TrackPurchaseCompleted", [&] {
    const std::string purchaseType = Name(productId) + "Purchase";
    ojson values = PurchaseValues(productId, price, isoCurrencyCode);
    // These two keys have to be set before AddWallet to stand ahead of the wallet's keys.
    values["is_revenue_event"] = true;
    values["purchaseType"] = purchaseType;
    AddWallet(values);
    // Passed as a copy, not moved, because the purchase record below carries the same values.
    SendAttributionEvent(values, "purchaseCompleted");
    const auto services = platform::Services::Current();
    // Leaves only the lambda. The event above has its own check for services, so this one covers
    // just the record.
    if (!services) return;
    platform::PurchaseRecord record;
    record.name = purchaseType;
    record.productId = storeProduct.storeProductId;
    // The record takes the price as text, and dumping it as JSON gives the shortest exact decimal:
    // 4.99 becomes "4.99" and 5 becomes "5.0".
    record.price = ojson(price).dump();
    record.currency = isoCurrencyCode;
    record.transactionId = storeProduct.transactionId;
    record.values = std::move(values);
    record.isRestored = false;
    services->Attribution().LogPurchase(record);
  });
}

void Tracking::TrackSuccessfullPurchase(const std::string& logId, const std::string& transactionId,
                                        const std::string& productId, const std::string& storeProductId,
                                        const std::string& isoCurrencyCode, const std::string& localPrice) {
  Guarded("TrackSuccessfullPurchase", [&] {
    ojson values = Map();
    values["logId"] = logId;
    values["transactionId"] = transactionId;
    values["productId"] = productId;
    values["storeProductId"] = storeProductId;
    values["isoCurrencyCode"] = isoCurrencyCode;
    values["timestamp"] = Common::Timestamp();
    values["localPrice"] = localPrice;
    // The language comes from the stored setting here, while the other purchase events use the
    // application language. The product is plain text rather than a ProductId, so it goes out as
    // given.
    values["language"] = Name(LSh::Language());
    values["purchaseType"] = productId + "Purchase";
    AddWallet(values);
    SendAttributionEvent(std::move(values), "successfulInAppPurchase");
  });
}

void Tracking::TrackGameStart(const LevelInformation& levelInformation) {
  // Leaving before the counter is touched keeps the quiz from adding games to a level's
  // statistics.
  if (Bootstrap::IsGrammarQuiz()) return;
  Guarded("TrackGameStart", [&] {
    // Counting comes first because later stats are stored under the newest game's number. The game
    // stays counted even if building or sending the event fails.
    GameplayStats::IncreaseGameStartCounter(GameplayStats::LevelKey(levelInformation));
    ojson values = LevelValues(levelInformation);
    AddWallet(values);
    AdsTracking::AddAdData(values);
    SendAttributionEvent(std::move(values), LevelEventName("gameStart"));
  });
}

void Tracking::TrackGameClosed(const LevelInformation& levelInformation) {
  if (Bootstrap::IsGrammarQuiz()) return;
  Guarded("TrackGameClosed", [&] {
    const std::string levelKey = GameplayStats::LevelKey(levelInformation);
    ojson values = FinishedGameValues(levelInformation, "session");
    AddReport(values, GameplayStats::GetCurrentStats(levelKey));
    // The report just added holds the duration as last stored, perhaps 0. This brings it up to
    // date and overwrites it in place, so the key stays directly after "hints".
    values["duration"] = GameplayStats::UpdateDuration(levelKey);
    AdsTracking::AddAdData(values);
    SendAttributionEvent(std::move(values), LevelEventName("gameClosed"));
  });
}

void Tracking::TrackPuzzleCompleted(const LevelInformation& levelInformation) {
  if (Bootstrap::IsGrammarQuiz()) return;
  Guarded("TrackPuzzleCompleted", [&] {
    const std::string levelKey = GameplayStats::LevelKey(levelInformation);
    ojson values = FinishedGameValues(levelInformation, "level");
    // The session lists are dropped unsent, since the level lists already went into this event.
    // Left in place, they would turn up again in the next game-closed event.
    GameplayStats::ResetSessionForWordFound();
    // Must run before the cumulative report, which sums the stored durations and would otherwise
    // miss the time since this game's last update. The returned value is not needed.
    GameplayStats::UpdateDuration(levelKey);
    // The report is made before AddReport changes anything, so a throw leaves the map as it was.
    // Without this inner handler, Guarded would end the whole operation, and the unmatched words
    // and the milestone would be lost too.
    try {
      AddReport(values, GameplayStats::GetCumulativeStats(levelKey));
    } catch (...) {
      // No game of the level was counted: the event goes without its statistics.
    }
    AdsTracking::AddAdData(values);
    SendAttributionEvent(std::move(values), LevelEventName("puzzleCompleted"));

    ojson unmatched = Map();
    unmatched["timestamp"] = Common::Timestamp();
    unmatched["hash"] = levelInformation.Puzzle ? levelInformation.Puzzle->LevelHash : std::string();
    unmatched["level"] = levelInformation.LevelId;
    // Reading also empties the list, so the next completion reports only words tried after this
    // one.
    unmatched["words"] = GameplayStats::GetUnmatchedWords(true);
    unmatched["language"] = Name(AS::Language);
    SendAttributionEvent(std::move(unmatched), "unmatchedWords");

    const std::int32_t level = levelInformation.LevelId;
    // Level 30 passes, 35 fails on the remainder and 50 on the bound. The mode check keeps
    // challenge levels with such numbers out.
    if (level < 50 && level % 10 == 0 && Bootstrap::IsSinglePlayer()) {
      try {
        ojson reached = Map();
        reached["timestamp"] = Common::Timestamp();
        reached["level"] = level;
        reached["language"] = Name(levelInformation.Language);
        SendSocial("level_reached_" + std::to_string(level), std::nullopt, std::move(reached));
      } catch (...) {
        // A milestone the social network misses is no reason to stop.
      }
    }
  });
}

void Tracking::TrackOneWordChallenge(std::int32_t levelId, std::int32_t duration, const std::string& word,
                                     std::int32_t reward) {
  Guarded("TrackOneWordChallenge", [&] {
    ojson values = Map();
    values["timestamp"] = Common::Timestamp();
    values["level"] = levelId;
    values["duration"] = duration;
    values["word"] = word;
    values["goldReward"] = reward;
    values["language"] = Name(LSh::Language());
    SendAttributionEvent(std::move(values), "oneWordChallenge");
  });
}

void Tracking::TrackRateInAppStore() {
  Guarded("TrackRateInAppStore", [&] {
    ojson values = Map();
    values["timestamp"] = Common::Timestamp();
    // Both feedback operations send the same event name, so this flag is what tells a rating from
    // a written message.
    values["like"] = true;
    SendAttributionEvent(std::move(values), "feedback");
  });
}

void Tracking::TrackFeedback(const std::string& feedbackText) {
  Guarded("TrackFeedback", [&] {
    ojson values = Map();
    values["timestamp"] = Common::Timestamp();
    values["feedbackText"] = feedbackText;
    values["like"] = false;
    SendAttributionEvent(std::move(values), "feedback");
  });
}

void Tracking::TrackAppOpenThroughNotification() {
  Guarded("TrackAppOpenThroughNotification", [&] {
    ojson values = Map();
    values["timestamp"] = Common::Timestamp();
    SendAttributionEvent(std::move(values), "notification_open");
  });
}

void Tracking::TrackViewShop() {
  Guarded("TrackViewShop", [&] {
    ojson values = Map();
    values["timestamp"] = Common::Timestamp();
    AddWallet(values);
    SendAttributionEvent(std::move(values), "viewShop");
  });
}

void Tracking::TrackLevelsetDownload(::Language language, const std::string& levelsetName) {
  Guarded("TrackLevelsetDownload", [&] {
    ojson values = Map();
    values["timestamp"] = Common::Timestamp();
    // The language comes in as an argument, and neither wallet nor play statistics are read. Keep
    // it so, because this operation may run off the main thread.
    values["language"] = Name(language);
    values["levelsetName"] = levelsetName;
    SendAttributionEvent(std::move(values), "levelsetDownload");
  });
}

void Tracking::TrackABTest(const std::string& type, std::int32_t result) {
  Guarded("TrackABTest", [&] {
    ojson values = Map();
    values["type"] = type;
    values["result"] = result;
    SendAttributionEvent(std::move(values), "ABTestTrack");
  });
}

void Tracking::TrackTrivia(const std::string& question, const std::string& correctAnswer,
                           const std::string& wrongAnswer, std::int32_t questionNo, std::int32_t correctCount,
                           std::int32_t wrongCount, bool correct) {
  Guarded("TrackTrivia", [&] {
    ojson values = Map();
    values["language"] = Name(LSh::Language());
    values["question"] = question;
    values["correctAnswer"] = correctAnswer;
    values["wrongAnswer"] = wrongAnswer;
    values["questionNo"] = questionNo;
    values["userCorrectCount"] = correctCount;
    values["userWrongCount"] = wrongCount;
    values["userAnsweredCorrectly"] = correct;
    SendAttributionEvent(std::move(values), "triviaTrack");
  });
}

void Tracking::TrackChallengeGameComplete(const Challenge& challenge, float botInterval) {
  Guarded("TrackChallengeGameComplete", [&] {
    ojson values = Map();
    values["language"] = Name(LSh::Language());
    values["isExpedition"] = challenge.IsExpedition;
    // The run has already moved on past a won game; the event reports the game that was played.
    values["currentLevel"] = challenge.IsWonLastGame ? challenge.CurrentLevel - 1 : challenge.CurrentLevel;
    values["totalLevel"] = challenge.TotalLevelNumber;
    values["goldAmountOrCardId"] = challenge.GoldAmountOrCardId;
    values["hasLastLevelWon"] = challenge.IsWonLastGame;
    values["challengeCompleted"] = challenge.IsWon;
    // Goes through FloatValue so that an interval of 0.7f is sent as 0.7 and not with the digits
    // of its widening.
    values["botInterval"] = FloatValue(botInterval);
    values["difficulty"] = std::string(EnumName(challenge.ChallengeDifficulty));
    SendAttributionEvent(std::move(values), "challengeTrack");
  });
}

void Tracking::TrackChallengeBought(const Challenge& challenge) {
  Guarded("TrackChallengeBought", [&] {
    ojson values = Map();
    values["language"] = Name(LSh::Language());
    // Sent as it stands, without the step back that the game-complete event makes after a win.
    values["currentLevel"] = challenge.CurrentLevel;
    values["totalLevel"] = challenge.TotalLevelNumber;
    values["price"] = challenge.EntryFee;
    SendAttributionEvent(std::move(values), "challengeBought");
  });
}

void Tracking::TrackChallengeRewarded(const Challenge& challenge) {
  Guarded("TrackChallengeRewarded", [&] {
    ojson values = Map();
    values["language"] = Name(LSh::Language());
    values["isExpedition"] = challenge.IsExpedition;
    values["currentLevel"] = challenge.CurrentLevel;
    values["totalLevel"] = challenge.TotalLevelNumber;
    values["goldAmountOrCardId"] = challenge.GoldAmountOrCardId;
    SendAttributionEvent(std::move(values), "challengeRewardedWatched");
  });
}

void Tracking::TrackChallengeHook(std::int32_t level, bool isExpedition, bool popupOpened, bool challengeStarted) {
  Guarded("TrackChallengeHook", [&] {
    ojson values = Map();
    values["language"] = Name(LSh::Language());
    values["isExpedition"] = isExpedition;
    values["level"] = level;
    values["popupOpened"] = popupOpened;
    values["challengeStarted"] = challengeStarted;
    SendAttributionEvent(std::move(values), "challengeHook");
  });
}

void Tracking::TrackAdminOpen() {
  Guarded("TrackAdminOpen", [&] {
    ojson values = Map();
    values["language"] = Name(LSh::Language());
    SendAttributionEvent(std::move(values), "adminOpen");
  });
}

void Tracking::ImprToFacebook(double value, const std::string& format) {
  Guarded("Tracking.ImprToFacebook", [&] {
    ojson parameters = Map();
    parameters["fb_currency"] = "USD";
    parameters["format"] = format;
    // Narrowing to float first drops the noise of double arithmetic: 0.1 + 0.2, held as
    // 0.30000000000000004, is sent as 0.3. The price is that only about seven significant digits
    // survive.
    SendSocial("AdImpression", FloatValue(static_cast<float>(value)), std::move(parameters));
  });
}

void Tracking::ImprToFacebookAsPurchase(double value) {
  Guarded("Tracking.ImprToFacebookAsPurchase", [&] {
    ojson parameters = Map();
    parameters["fb_currency"] = "USD";
    SendSocial("fb_mobile_purchase", FloatValue(static_cast<float>(value)), std::move(parameters));
  });
}

void Tracking::TrackClaimGold() {
  Guarded("TrackClaimGold", [&] {
    ojson values = Map();
    values["timestamp"] = Common::Timestamp();
    AddWallet(values);
    SendAttributionEvent(std::move(values), "claimGold");
  });
}

void Tracking::TrackCardDownload(std::int32_t cardId) {
  Guarded("TrackCardDownload", [&] {
    ojson values = Map();
    values["timestamp"] = Common::Timestamp();
    values["cardId"] = cardId;
    SendAttributionEvent(std::move(values), "downloadCardImage");
  });
}

void Tracking::TrackABTestForceDefault(const std::string& type, std::int32_t result) {
  Guarded("TrackABTestForceDefault", [&] {
    ojson values = Map();
    values["type"] = type;
    values["result"] = result;
    SendAttributionEvent(std::move(values), "ABTestTrackForceDefault");
  });
}

void Tracking::TrackTopUser() {
  Guarded("TrackTopUser", [&] {
    ojson values = Map();
    values["result"] = 1;
    // DeviceUniqueIdentifier is itself a callable that may be unset, so it is tested before the
    // call and the engine's identifier serves as the fallback.
    values["deviceId"] = LSh::DeviceUniqueIdentifier ? LSh::DeviceUniqueIdentifier()
                                                     : engine::Application::deviceUniqueIdentifier();
    SendAttributionEvent(std::move(values), "topUser");
  });
}

void Tracking::TrackPackSelection(ojson values) {
  // The map is captured by reference and moved straight from the parameter, so nothing is copied.
  // Its keys and their order are entirely the caller's.
  Guarded("TrackPackSelection", [&] { SendAttributionEvent(std::move(values), "levelPackSelection"); });
}

void Tracking::TrackGoldGiven(std::int32_t amount, const std::string& reason) {
  Guarded("TrackGoldGiven", [&] {
    ojson values = Map();
    values["amount"] = amount;
    values["reason"] = reason;
    SendAttributionEvent(std::move(values), "goldGiven");
  });
}

void Tracking::TrackRewardedVideoFail(std::int32_t remainingSpin, const std::string& errorDesc, std::int32_t errorCode) {
  Guarded("TrackRewardedVideoFail", [&] {
    ojson values = Map();
    values["remainingSpin"] = remainingSpin;
    values["errorDesc"] = errorDesc;
    values["errorCode"] = errorCode;
    // Derived from the first argument: 0 remaining gives true, 3 gives false.
    values["isHundo"] = remainingSpin == 0;
    SendAttributionEvent(std::move(values), "rewardedVideoFailedToShow");
  });
}

void Tracking::TrackOfflineBan(bool isBanned) {
  Guarded("TrackOfflineBan", [&] {
    ojson values = Map();
    values["isBanned"] = isBanned;
    SendAttributionEvent(std::move(values), "offlineBan");
  });
}
