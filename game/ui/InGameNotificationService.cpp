/*
 * Adds at most one card to the carousel per run of the fill routine. Create and Restart both start
 * that routine, which waits for the game to load, reads the character value and then either hides
 * the container or turns on an animation. It then lets Pick go through a fresh random order and
 * pages the carousel on when no card was added. The started flag makes sure the carousel is
 * emptied before its first fill.
 */
#include "game/ui/InGameNotificationService.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/ProcessState.h"
#include "engine/scene/Waits.h"
#include "game/config/AB.h"
#include "game/config/Character.h"
#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "game/economy/ShopService.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

std::function<int()> InGameNotificationService::CharacterValue;

namespace {

const bool kResetHooked = engine::OnProcessReset([] { InGameNotificationService::CharacterValue = nullptr; });

int ReadCharacter() {
  try {
    return InGameNotificationService::Character();
  } catch (const std::out_of_range&) {
    return 2;  // a scene without the A/B tests shows no carousel
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "InGameNotificationService.Character");
    return 2;
  }
}

}  // namespace

int InGameNotificationService::Character() {
  if (CharacterValue) return CharacterValue();
  return AB::Value<::Character>();
}

void InGameNotificationService::Start() {
  BrindleSingleton::Start();
  // A bought starter pack or ad removal takes its card off the kinds still to come.
  if (ShopService* shop = ShopService::FindInstance())
    purchases = shop->OnPurchaseCompleted.Add([](ProductId id) {
      if (id == ProductId::starter_pack || id == ProductId::no_ads) Create();
    });
}

void InGameNotificationService::OnDestroy() {
  // The shop is looked up again because it may be gone by now, and the handle is empty when Start
  // found no shop.
  if (ShopService* shop = ShopService::FindInstance(); shop && purchases) shop->OnPurchaseCompleted.Remove(*purchases);
  purchases.reset();
  BrindleSingleton::OnDestroy();
}

void InGameNotificationService::Create() {
  InGameNotificationService* service = FindInstance();
  if (!service || !service->isActiveAndEnabled()) return;
  service->StartRoutine(service->Fill());
}

void InGameNotificationService::Restart() {
  if (notifications) notifications->Restart();
  // Set before the routine starts, so that Fill does not empty the carousel a second time.
  started = true;
  StartRoutine(Fill());
}

std::vector<InGameNotificationType> InGameNotificationService::RandomOrder(RandomGenerator& random) {
  std::vector<std::pair<int, InGameNotificationType>> keyed;
  // Each kind gets one random key and the keys are sorted: keys 5, 2, 9 put the second kind first.
  // Equal keys keep the stored order.
  for (InGameNotificationType type : kAllInGameNotificationTypes) keyed.emplace_back(random.Next(), type);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<InGameNotificationType> order;
  for (const auto& [key, type] : keyed) order.push_back(type);
  return order;
}

std::optional<InGameNotificationType> InGameNotificationService::Pick(
    const std::vector<InGameNotificationType>& order, bool boughtStarterPack, bool hasAds,
    const std::function<bool(InGameNotificationType)>& present) {
  for (InGameNotificationType type : order) {
    if (type == InGameNotificationType::BuyStarterPack && boughtStarterPack) continue;
    if (type == InGameNotificationType::BuyNoADS && !hasAds) continue;
    // An empty function counts as nothing being present.
    if (present && present(type)) continue;
    return type;
  }
  return std::nullopt;
}

engine::Routine InGameNotificationService::Fill() {
  co_await WaitForGameLoad(0);
  const int character = ReadCharacter();
  if (character == 2) {
    if (container) container->SetActive(false);
    co_return;
  }
  if (character == 0 && anim1) anim1->SetActive(true);
  if (character == 1 && anim2) anim2->SetActive(true);
  co_await engine::NextFrame();
  // The carousel is read after the waits, and the routine ends here when there is none.
  NotificationCarousel* carousel = notifications.Get();
  if (!carousel) co_return;
  if (!started) {
    carousel->Restart();
    started = true;
  }
  const std::optional<InGameNotificationType> next =
      Pick(RandomOrder(Common::Random()), LS::Get(SKe::HasBoughtStarterPack), LSh::HasAds(),
           [carousel](InGameNotificationType type) { return carousel->Has(type); });
  if (!next || !carousel->Add(*next)) carousel->Next();
}
