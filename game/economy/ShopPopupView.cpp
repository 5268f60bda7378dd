#include "game/economy/ShopPopupView.h"

#include "engine/core/ProcessState.h"

bool ShopPopupView::NoGoldContext = false;

namespace {
const bool kResetHooked = engine::OnProcessReset([] { ShopPopupView::NoGoldContext = false; });
}  // namespace
