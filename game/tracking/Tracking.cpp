#include "game/tracking/Tracking.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "game/ads/AdsTracking.h"
#include "game/content/LevelInformation.h"
#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/Challenge.h"
#include "game/storage/LSh.h"
#include "platform/Services.h"

void Tracking::TrackABTest(const std::string& type, int result) {
  try {
    const auto services = platform::Services::Current();
    if (!services) return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    values["type"] = type;
    values["result"] = result;
    services->Attribution().SendEvent("ABTestTrack", std::move(values));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Tracking.TrackABTest");
  }
}

void Tracking::TrackLevelsetDownload(::Language language, const std::string& levelsetName) {
  try {
    const auto services = platform::Services::Current();
    if (!services) return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    values["timestamp"] = Common::Timestamp();
    values["language"] = std::string(EnumName(language));
    values["levelsetName"] = levelsetName;
    services->Attribution().SendEvent("levelsetDownload", std::move(values));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Tracking.TrackLevelsetDownload");
  }
}

void Tracking::TrackLevelEvent(const std::string& name, const LevelInformation& levelInformation) {
  try {
    const auto services = platform::Services::Current();
    if (!services) return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    values["timestamp"] = Common::Timestamp();
    values["hash"] = levelInformation.Puzzle ? levelInformation.Puzzle->LevelHash : std::string();
    values["level"] = levelInformation.LevelId;
    values["language"] = std::string(EnumName(levelInformation.Language));
    AdsTracking::AddAdData(values);
    const std::string eventName = Bootstrap::IsChallenge() ? name + "Challenge" : name;
    services->Attribution().SendEvent(eventName, std::move(values));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Tracking." + name);
  }
}

void Tracking::TrackGameStart(const LevelInformation& levelInformation) { TrackLevelEvent("gameStart", levelInformation); }
void Tracking::TrackGameClosed(const LevelInformation& levelInformation) { TrackLevelEvent("gameClosed", levelInformation); }
void Tracking::TrackPuzzleCompleted(const LevelInformation& levelInformation) {
  TrackLevelEvent("puzzleCompleted", levelInformation);
}

void Tracking::TrackChallengeGameComplete(const Challenge& challenge, float botInterval) {
  try {
    const auto services = platform::Services::Current();
    if (!services) return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    values["language"] = std::string(EnumName(LSh::Language()));
    values["isExpedition"] = challenge.IsExpedition;
    values["currentLevel"] = challenge.IsWonLastGame ? challenge.CurrentLevel - 1 : challenge.CurrentLevel;
    values["totalLevel"] = challenge.TotalLevelNumber;
    values["goldAmountOrCardId"] = challenge.GoldAmountOrCardId;
    values["hasLastLevelWon"] = challenge.IsWonLastGame;
    values["challengeCompleted"] = challenge.IsWon;
    values["botInterval"] = botInterval;
    values["difficulty"] = std::string(EnumName(challenge.ChallengeDifficulty));
    services->Attribution().SendEvent("challengeTrack", std::move(values));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Tracking.TrackChallengeGameComplete");
  }
}

void Tracking::ImprToFacebook(double value, const std::string& format) {
  const auto services = platform::Services::Current();
  if (!services) return;
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  parameters["fb_currency"] = "USD";
  parameters["format"] = format;
  services->Social().LogAppEvent("AdImpression", static_cast<float>(value), std::move(parameters));
}

void Tracking::ImprToFacebookAsPurchase(double value) {
  const auto services = platform::Services::Current();
  if (!services) return;
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  parameters["fb_currency"] = "USD";
  services->Social().LogAppEvent("fb_mobile_purchase", static_cast<float>(value), std::move(parameters));
}
