/*
 * Builds one ranked board from the stored rank and the board's list, and writes scores and alerts.
 * GetLeaderBoard reads the stored rank first, then passes the list to Merge, whose exceptions it
 * turns into a null result. The place on the merged list wins over the stored rank, and
 * EstimateRank fills in when neither is there; a rank of 0 means unknown throughout. Errors from
 * those first two reads and from Alert reach whoever awaits the task, while PutScore ends its own
 * in the log.
 */
#include "game/services/ScoresRepository.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SafeJson.h"
#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "game/services/ScoreOrder.h"
#include "game/services/RemoteRoot.h"
#include "platform/database/DataSnapshot.h"
#include "platform/database/DatabaseReference.h"

namespace {

platform::DatabaseReference Root() { return RemoteRoot::Reference(); }

platform::DatabaseReference OrderNode(const std::string& board, Language language, const std::string& userId) {
  return Root().Child("allScores").Child(EnumName(language)).Child(board).Child(userId).Child("Order");
}

// One listed entry, and whether it is the player's own record.
struct Listed {
  Score score;
  bool mine = false;
};

struct Merged {
  LeaderBoardResult result;
  // Fewest points on the list, taken before an unlisted own score is appended. The tie check and
  // the estimate in GetLeaderBoard both measure against it.
  std::int32_t min = 0;
  std::int32_t rank = 0;  // the own place on the list, 0 when not listed
};

// Collects the list with the own local record in place of (or appended to) the own entry, sorts it
// and numbers it. Throws for an entry that is no Score and for a list without entries.
Merged Merge(const platform::DataSnapshot& list, const std::string& myUserId, Score& myScore) {
  Merged merged;
  std::vector<Listed> entries;
  for (const platform::DataSnapshot& child : list.Children()) {
    const std::optional<std::string> raw = child.GetRawJsonValue();
    // An entry without raw JSON is passed over and does not fail the board, unless no other entry
    // is left.
    if (!raw || raw->empty()) continue;
    Score parsed = engine::SafeJson::Parse(*raw).get<Score>();
    if (parsed.UserId == myUserId) {
      merged.result.AmIInLeaderBoard = true;
      // The local score goes in whole, so a listed 30 with 70 held locally is sorted and shown as
      // 70.
      entries.push_back({myScore, true});
    } else {
      entries.push_back({std::move(parsed), false});
    }
  }
  if (entries.empty()) throw std::runtime_error("the board lists nobody");
  // The result is dereferenced at once, which needs at least one entry, so the empty check has to
  // come first.
  merged.min = std::min_element(entries.begin(), entries.end(), [](const Listed& a, const Listed& b) {
                 return a.score.Points < b.score.Points;
               })->score.Points;
  // A tie is enough to get on: with a minimum of 45, a score of 45 is appended and 44 is not.
  if (myScore.Points >= merged.min && !merged.result.AmIInLeaderBoard) {
    merged.result.AmIInLeaderBoard = true;
    entries.push_back({myScore, true});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Listed& a, const Listed& b) { return ScoreOrder::Before(a.score, b.score); });
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto k = static_cast<std::int32_t>(i + 1);
    Score& entry = entries[i].score;
    entry.Order = k;
    // The entry is a copy, so the place has to be written back to the caller's score as well;
    // GetLeaderBoard uses it as the key to erase.
    if (entries[i].mine) myScore.Order = k;
    if (entry.UserId == myUserId) merged.rank = k;
    merged.result.LeaderBoard.emplace(k, entry);
  }
  return merged;
}

}  // namespace

int ScoresRepository::DrawRankEstimate() { return Common::Random().Next(kEstimateLeast, kEstimateMost + 1); }

std::int32_t ScoresRepository::OrderOf(const platform::DataSnapshot& node) {
  if (!node.Exists()) return 0;
  const nlohmann::json value = node.Value();
  // Both 32-bit limits are exact in a double, so the comparisons below are right at the very
  // edges.
  constexpr double kLeast = std::numeric_limits<std::int32_t>::min();
  constexpr double kMost = std::numeric_limits<std::int32_t>::max();
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    return n >= kLeast && n <= kMost ? static_cast<std::int32_t>(n) : 0;
  }
  if (value.is_number_float()) {
    // In the default rounding mode 56.5 becomes 56 and 57.5 becomes 58. NaN fails both comparisons
    // and gives 0.
    const double rounded = std::nearbyint(value.get<double>());
    return rounded >= kLeast && rounded <= kMost ? static_cast<std::int32_t>(rounded) : 0;
  }
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be consumed: "57" gives 57, while "57th", " 57" and an empty text give
    // 0.
    return error == std::errc() && end == text.data() + text.size() ? parsed : 0;
  }
  return 0;
}

std::optional<std::int32_t> ScoresRepository::EstimateRank(std::int32_t min, std::int32_t points,
                                                           std::int32_t userCount, std::int32_t draw) {
  // The steps in this order, in single precision, so a rank shows the same on every device.
  const auto spread = static_cast<float>(static_cast<std::int32_t>(userCount - draw));
  const auto gap = static_cast<float>(static_cast<std::int32_t>(min - points));
  const float m = static_cast<float>(min);
  const float a = m * spread;
  float t = gap / m;
  t = t * spread;
  t = t * gap;
  t = t * spread;
  t = t / a;
  const float rounded = std::nearbyint(t);
  // The upper bound is exclusive because 2147483647 has no exact float and would round up to
  // 2147483648. A min of 0 divides by zero, and the resulting NaN or infinity ends here.
  if (!std::isfinite(rounded) || rounded < -2147483648.0f || rounded >= 2147483648.0f) return std::nullopt;
  // Widened to 64 bits, since adding the draw can leave the 32-bit range even when the rounded
  // value was inside it.
  const std::int64_t rank = static_cast<std::int64_t>(rounded) + draw;
  if (rank < std::numeric_limits<std::int32_t>::min() || rank > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(rank);
}

engine::Task<std::shared_ptr<LeaderBoardResult>> ScoresRepository::GetLeaderBoard(
    std::string leaderBoardId, Language language, std::string myUserId, Score myScore, std::int32_t userCount,
    std::int32_t estimateDraw) {
  const platform::DatabaseReference orderNode = OrderNode(leaderBoardId, language, myUserId);
  std::int32_t rank = OrderOf(co_await orderNode.GetValueAsync());
  const platform::DataSnapshot list = co_await Root()
                                          .Child("allLeaderboards")
                                          .Child(EnumName(language))
                                          .Child(leaderBoardId)
                                          .Child("topPlayers")
                                          .GetValueAsync();
  if (!list.Exists()) co_return nullptr;

  Merged merged;
  try {
    merged = Merge(list, myUserId, myScore);
  } catch (const std::exception& e) {
    engine::Log::Info("The leaderboard {} cannot be read: {}", leaderBoardId, e.what());
    co_return nullptr;
  }
  if (merged.rank != 0) rank = merged.rank;

  // Tying the bottom of a long list puts the player beside the list, ranked by the database.
  if (myScore.Points == merged.min && myScore.Order >= kLongListPlace) {
    bool reread = false;
    std::int32_t stored = 0;
    try {
      merged.result.LeaderBoard.erase(myScore.Order);
      merged.result.AmIInLeaderBoard = false;
      stored = OrderOf(co_await orderNode.GetValueAsync());
      reread = true;
    } catch (const std::exception&) {
      // The rank stays as the list gave it.
    }
    // A successful reread replaces the list place even when it gives 0, which hands the rank to
    // the estimate. For a tie the gap is 0, so that estimate is the draw itself.
    if (reread) rank = stored;
  }
  if (rank == 0) rank = EstimateRank(merged.min, myScore.Points, userCount, estimateDraw).value_or(0);

  myScore.Order = rank;
  merged.result.MyScore = std::move(myScore);
  co_return std::make_shared<LeaderBoardResult>(std::move(merged.result));
}

engine::Task<void> ScoresRepository::PutScore(Score score, Language language) {
  if (score.LeaderBoardId.empty() || score.UserId.empty()) co_return;
  try {
    nlohmann::json record = score;
    co_await Root()
        .Child("allScores")
        .Child(EnumName(language))
        .Child(score.LeaderBoardId)
        .Child(score.UserId)
        .SetRawJsonValueAsync(record.dump());
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "BrillianceScore");
  }
}

engine::Task<void> ScoresRepository::Alert(NewScoreAlert alert) {
  // ordered_json keeps members in the order they are added, where plain json would sort them by
  // key.
  const nlohmann::ordered_json record = alert;
  co_await Root().Child("scoreAlert").Child(alert.AlertId).SetRawJsonValueAsync(record.dump());
}
