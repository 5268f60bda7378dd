/*
 * Tints the circle on every enable, trying once a frame until the colour can be read or kAttempts
 * tries are spent.
 */
#include "game/gameplay/powerups/AmountIndicatorBonusButtonView.h"

#include "engine/scene/Waits.h"
#include "game/content/GameplayColorMap.h"
#include "game/gameplay/Bootstrap.h"

void AmountIndicatorBonusButtonView::OnEnable() { StartRoutine(Tint()); }

engine::Routine AmountIndicatorBonusButtonView::Tint() {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (attempt > 0) co_await engine::NextFrame();
    try {
      const engine::Color color = Bootstrap::ColorMap().FoundBoxColor();
      // An unset circle still ends the routine; only a throw leads to another try.
      if (engine::Graphic* graphic = circle.Get()) graphic->SetColor(color);
      co_return;
    } catch (...) {
      // The level's colours are not there yet.
    }
  }
}
