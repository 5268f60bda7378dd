// Easing functions of the tweening engine: map a pass's linear progress (0..1) to eased progress.
// The default of every tween is OutQuad (see Tween::DefaultEase).
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // Flash eases blink between start and end: `overshoot` is the number of flashes, `period` (-1..1)
    // leans the decay of the flashes towards the start (negative) or the end (positive).
    Flash, InFlash, OutFlash, InOutFlash,
    // Eases through the tween's AnimationCurve (Tween::SetEase(AnimationCurve)).
    Curve,
};

struct EaseParams {
    float overshoot = 1.70158f;  // back: how far it overshoots; flash: number of flashes
    float period = 0.0f;         // elastic: period (0 = 0.3 of the pass); flash: decay lean
};

// Eased progress for linear progress p (0..1). May leave 0..1 (back, elastic). Curve gives p here; the
// tween evaluates its curve itself.
float EaseValue(Ease ease, float p, EaseParams params = {});

}  // namespace engine
