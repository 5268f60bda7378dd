#include "game/economy/Wallet.h"

#include <algorithm>
#include <limits>

#include "game/storage/LS.h"
#include "game/storage/SKe.h"

void Wallet::EarnedGold(std::int32_t amount, GoldAnimationType /*animation*/) {
  const std::int64_t total = std::int64_t{LS::Get(SKe::GoldAmount)} + std::max<std::int32_t>(amount, 0);
  // A total past the stored type's range stays at its largest value instead of wrapping negative.
  const auto stored = static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
  LS::Set(SKe::GoldAmount, stored);
  GoldChanged.Invoke(stored);
}
