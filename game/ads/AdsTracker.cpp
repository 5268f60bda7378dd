/*
 * Adds each ad impression to running float totals, stores them through LS and then reports the
 * revenue to four sinks in a fixed order. The last sink compares the gathered social count with
 * the configured threshold and, once that is reached, sends one purchase and clears the social
 * totals. The per-format counters take a separate path: the ad executors raise them, and Flush
 * hands them over and zeroes them.
 */
#include "game/ads/AdsTracker.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/ProcessState.h"
#include "game/config/Config.h"
#include "game/core/DescriptiveError.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "platform/Services.h"

std::int32_t AdsTracker::BannerCount = 0;
std::int32_t AdsTracker::InterstitialCount = 0;
std::int32_t AdsTracker::RewardedCount = 0;
float AdsTracker::AdCount = 0;
float AdsTracker::TotalAdRevenue = 0;
float AdsTracker::FacebookNotFlushedCount = 0;
float AdsTracker::FacebookNotFlushedRevenue = 0;

namespace {

// The initializer registers the hook during static initialization; the bool exists only to make
// that happen. The hook clears memory alone and leaves the stored totals for LoadCounters.
const bool kResetHooked = engine::OnProcessReset([] {
  AdsTracker::BannerCount = 0;
  AdsTracker::InterstitialCount = 0;
  AdsTracker::RewardedCount = 0;
  AdsTracker::AdCount = 0;
  AdsTracker::TotalAdRevenue = 0;
  AdsTracker::FacebookNotFlushedCount = 0;
  AdsTracker::FacebookNotFlushedRevenue = 0;
});

template <class Send>
void Guarded(const char* what, Send send) {
  try {
    send();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), what);
  }
}

}  // namespace

// AdShown writes the totals in memory over the stored ones, so an impression counted before this
// load would replace the saved history with a sum begun at 0.
void AdsTracker::LoadCounters() {
  AdCount = LS::Get(SKe::AdCount);
  TotalAdRevenue = LS::Get(SKe::TotalAdRevenue);
  FacebookNotFlushedCount = LS::Get(SKe::FBNonFlushedCount);
  FacebookNotFlushedRevenue = LS::Get(SKe::FBNonFlushedRevenue);
}

void AdsTracker::AdShown(float weight, const platform::AdImpression& adData, const std::string& format) {
  const auto revenue = static_cast<float>(adData.revenue);
  AdCount += weight;
  TotalAdRevenue += revenue;
  FacebookNotFlushedCount += weight;
  // An impression of 0.012 adds 1.2 here but 0.012 to TotalAdRevenue.
  FacebookNotFlushedRevenue += revenue * 100;
  LS::Set(SKe::FBNonFlushedCount, FacebookNotFlushedCount);
  LS::Set(SKe::FBNonFlushedRevenue, FacebookNotFlushedRevenue);
  LS::Set(SKe::AdCount, AdCount);
  LS::Set(SKe::TotalAdRevenue, TotalAdRevenue);
  SendEventData(revenue, adData.networkName, format);
}

void AdsTracker::SendEventData(float revenue, const std::string& networkName, const std::string& format) {
  // A null result skips the first two sinks; the two Tracking calls still run.
  const auto services = platform::Services::Current();
  Guarded("AdsTracker.AdRevenue", [&] {
    if (!services) return;
    platform::AdRevenueRecord record;
    record.monetizationNetwork = kAdPlatform;
    record.currency = "USD";
    record.revenue = revenue;
    record.networkName = networkName;
    record.adType = format;
    services->Attribution().LogAdRevenue(record);
  });
  Guarded("AdsTracker.ad_impression", [&] {
    if (!services) return;
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    parameters["ad_platform"] = kAdPlatform;
    parameters["ad_source"] = networkName;
    parameters["ad_unit_name"] = "No ad_unit_name";
    parameters["ad_format"] = format;
    parameters["currency"] = "USD";
    parameters["value"] = static_cast<double>(revenue);
    services->Analytics().LogEvent("ad_impression", std::move(parameters));
  });
  Guarded("AdsTracker.ImprToFacebook", [&] { Tracking::ImprToFacebook(revenue, format); });
  Guarded("AdsTracker.ImprToFacebookAsPurchase", [&] {
    // The return leaves only this lambda. Flushing comes after the send, so a send that throws
    // keeps the totals, and the next impression tries again with its own revenue added.
    if (FacebookNotFlushedCount < Config::FacebookMaxAdCountBeforeFlush()) return;
    Tracking::ImprToFacebookAsPurchase(FacebookNotFlushedRevenue);
    FlushFacebook();
  });
}

void AdsTracker::FlushFacebook() {
  FacebookNotFlushedCount = 0;
  FacebookNotFlushedRevenue = 0;
  LS::Set(SKe::FBNonFlushedCount, 0.0f);
  LS::Set(SKe::FBNonFlushedRevenue, 0.0f);
}

std::vector<std::pair<std::string, std::int32_t>> AdsTracker::Flush() {
  // The counts are copied before the reset, so the caller gets the old values and a second call
  // right after gets three zeros.
  std::vector<std::pair<std::string, std::int32_t>> counts{
      {"inter_count", InterstitialCount}, {"rewarded_count", RewardedCount}, {"banner_count", BannerCount}};
  InterstitialCount = RewardedCount = BannerCount = 0;
  return counts;
}
