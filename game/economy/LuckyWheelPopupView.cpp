#include "game/economy/LuckyWheelPopupView.h"

#include "engine/core/ProcessState.h"

engine::Ref<engine::Button> LuckyWheelPopupView::Button;

namespace {
const bool kResetHooked = engine::OnProcessReset([] { LuckyWheelPopupView::Button = nullptr; });
}  // namespace
