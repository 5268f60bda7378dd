/*
 * Fills one row's widgets from a record and, when the record's user id is the local one,
 * subscribes to the stored name and avatar so that later changes reach the row. Initialize may run
 * again on the same row, since it drops earlier subscriptions first. Those subscriptions last
 * until the next Initialize or the row's destruction and survive a disable, while the report
 * button's listener is added on enable and removed on disable.
 */
#include "game/services/PlayerScoreView.h"

#include <fmt/format.h>

#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "game/core/Common.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

// value / unit to one decimal, halves to the even tenth, as the shortest text ("2", "2.6").
std::string Tenths(std::int32_t value, std::int32_t unit) {
  // Works in whole tenths, with no floating point. With unit 1000 a tenth is 100: 2650 gives 26
  // rest 50, an exact half on an even count, and stays "2.6"; 2750 gives 27 rest 50, odd, and
  // becomes "2.8".
  const std::int32_t tenth = unit / 10;
  std::int64_t tenths = value / tenth;
  const std::int32_t rest = value % tenth;
  if (rest * 2 > tenth || (rest * 2 == tenth && tenths % 2 == 1)) ++tenths;
  // Rounding can carry into a whole number: 2960 gives 29 rest 60, goes up to 30 and prints as
  // "3".
  if (tenths % 10 == 0) return fmt::format("{}", tenths / 10);
  return fmt::format("{}.{}", tenths / 10, tenths % 10);
}

}  // namespace

std::string PlayerScoreView::OrderText(std::int32_t order) {
  if (order == 0) return "-";
  // Negative values also end here, so Tenths receives only values from 2000 up and its remainder
  // is never negative.
  if (order < 2000) return fmt::format("{0}", order);
  if (order <= 999999) return Tenths(order, 1000) + "k";
  return Tenths(order, 1000000) + "m";
}

std::int32_t PlayerScoreView::GetFakeOrder() {
  static std::int32_t drawn = 0;
  // The static initialiser registers the reset hook once, on the first call; after a reset the
  // next call draws again.
  static const bool hooked = engine::OnProcessReset([] { drawn = 0; });
  (void)hooked;
  // Zero can mean "not drawn yet" because a draw is never below 2000.
  if (drawn == 0) drawn = Common::Random().Next(2000, 5000);
  return drawn;
}

void PlayerScoreView::Initialize(const ::Score& score) {
  // Must come before the new record is taken: a row that showed the local player would otherwise
  // keep writing the local name and avatar over another player's record.
  StopFollowing();
  if (score.UserId == LSh::UserId()) Follow();
  if (UserAvatar* picture = avatar.Get()) picture->Initialize(score.AvatarId);
  gameObject().SetActive(true);
  Score = score;
  if (engine::Text* rating = myRatingText.Get()) rating->SetText(fmt::format("{}", score.Points));
  if (engine::GameObject* icon = icon1V1.Get()) icon->SetActive(true);
  SetOrder(score);
  if (engine::Text* name = myNameText.Get()) {
    name->SetSupportRichText(false);
    name->SetText(score.UserName);
  }
  if (engine::Image* badge = orderImage.Get()) {
    if (score.Order >= 1 && score.Order <= 3) {
      badge->SetSprite(engine::Resources::LoadSprite(fmt::format("UI/Badges/{0}", score.Order)));
      // The tint is set back to white because an earlier record outside the top three may have
      // left it transparent.
      badge->SetColor(engine::Color::white);
    } else {
      // Alpha 0 hides the medal while its object stays active and any earlier sprite stays
      // assigned.
      badge->SetColor(engine::Color(1.f / 255, 1.f / 255, 1.f / 255, 0.f));
    }
  }
}

void PlayerScoreView::SetOrder(const ::Score& score) {
  if (engine::Text* order = myOrderText.Get()) order->SetText(OrderText(score.Order));
}

void PlayerScoreView::Follow() {
  // The callbacks hold a Ref, not a bare pointer, so one that fires after the row is gone finds
  // null and returns.
  engine::Ref<PlayerScoreView> self(this);
  following.name = LS::RegisterListenerOn<std::string>(SKe::UserName, [self](const std::string& name) {
    PlayerScoreView* row = self.Get();
    if (!row) return;
    row->Score.UserName = name;
    if (engine::Text* text = row->myNameText.Get()) text->SetText(name);
  });
  following.avatar = LS::RegisterListenerOn<std::int32_t>(SKe::AvatarId, [self](const std::int32_t& id) {
    PlayerScoreView* row = self.Get();
    if (!row) return;
    row->Score.AvatarId = id;
    if (UserAvatar* picture = row->avatar.Get()) picture->Initialize(id);
  });
  following.active = true;
}

void PlayerScoreView::StopFollowing() {
  if (!following.active) return;
  LS::RemoveListenerOn(SKe::UserName, following.name);
  LS::RemoveListenerOn(SKe::AvatarId, following.avatar);
  // Clears the flag along with the handles, so a second call, such as destruction after a reuse,
  // returns at once.
  following = {};
}

void PlayerScoreView::OnEnable() {
  // The report button is bound and does nothing.
  if (engine::Button* report = reportButton.Get(); report && !listeningReport) {
    reportHandle = report->onClick().Add([] {});
    listeningReport = true;
  }
}

void PlayerScoreView::OnDisable() {
  if (engine::Button* report = reportButton.Get(); report && listeningReport) report->onClick().Remove(reportHandle);
  listeningReport = false;
}

void PlayerScoreView::OnDestroy() { StopFollowing(); }
