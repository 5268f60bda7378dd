#pragma once
// The game's analytics events, sent to the attribution service of the process's platform services.
// Fire and forget: with no services set up nothing is sent, and a failing sink is logged, never
// thrown to the caller.
#include <string>

#include "game/core/Language.h"

struct LevelInformation;
struct Challenge;

class Tracking {
 public:
  Tracking() = delete;

  // "ABTestTrack" with "type" (the test's name) and "result" (the drawn value).
  static void TrackABTest(const std::string& type, int result);
  // "levelsetDownload" with "timestamp" (whole seconds since 1970 UTC), "language" (the enumerator
  // name) and "levelsetName" (as given, also when empty).
  static void TrackLevelsetDownload(::Language language, const std::string& levelsetName);

  // The level events: "gameStart", "gameClosed" and "puzzleCompleted" (with "Challenge" appended in
  // a challenge) with "timestamp", "hash", "level" and "language" of the level. The play statistics
  // of a level join these events with the statistics' own component.
  static void TrackGameStart(const LevelInformation& levelInformation);
  static void TrackGameClosed(const LevelInformation& levelInformation);
  static void TrackPuzzleCompleted(const LevelInformation& levelInformation);

  // "challengeTrack" when a challenge or expedition game ends: the record's progress (the current
  // level counts the game just won as not yet passed), its result and the opponent's pace.
  static void TrackChallengeGameComplete(const Challenge& challenge, float botInterval);

  // The social network's "AdImpression" app event: the revenue to sum, with "fb_currency" "USD" and
  // "format" (the ad type).
  static void ImprToFacebook(double value, const std::string& format);
  // The social network's "fb_mobile_purchase" app event: the gathered ad revenue to sum, with
  // "fb_currency" "USD".
  static void ImprToFacebookAsPurchase(double value);

 private:
  static void TrackLevelEvent(const std::string& name, const LevelInformation& levelInformation);
};
