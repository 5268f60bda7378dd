/*
 * Turns linear progress into eased progress with closed formulas and no stored state, so calls may
 * come in any order. EaseValue selects the formula; the bounce, elastic and flash families go
 * through helpers that take just the parameters they need. The in and in-out bounce forms are
 * mirrored and rescaled from the out form, so a change to OutBounce alters all three.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float p) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (p < 1.0f / d) return n * p * p;
    if (p < 2.0f / d) { p -= 1.5f / d; return n * p * p + 0.75f; }
    if (p < 2.5f / d) { p -= 2.25f / d; return n * p * p + 0.9375f; }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

float InElastic(float p, float period) {
    // With a period of 0.3 the decaying sine is still about 0.0005 away from 0 at p = 0, so both
    // ends are returned exactly.
    if (p <= 0.0f || p >= 1.0f) return p <= 0.0f ? 0.0f : 1.0f;
    const float per = period > 0.0f ? period : 0.3f;
    // A quarter-period shift puts the sine at -1 when q is 0, so the curve arrives at 1 without a
    // jump.
    const float s = per / 4.0f;
    const float q = p - 1.0f;
    return -std::pow(2.0f, 10.0f * q) * std::sin((q - s) * (2.0f * kPi) / per);
}

float OutElastic(float p, float period) {
    if (p <= 0.0f || p >= 1.0f) return p <= 0.0f ? 0.0f : 1.0f;
    const float per = period > 0.0f ? period : 0.3f;
    const float s = per / 4.0f;
    return std::pow(2.0f, -10.0f * p) * std::sin((p - s) * (2.0f * kPi) / per) + 1.0f;
}

// Flashes: progress runs back and forth between 0 and 1 `count` times; the amplitude of each return
// decays along the pass so the value settles on its target (or on the start for odd counts).
float FlashValue(float p, float count, float lean, int shape) {
    // A fractional count rounds up: the default overshoot of 1.70158 gives 2 flashes, which end on
    // 0.
    const int flashes = count < 1.0f ? 1 : static_cast<int>(std::ceil(count));
    const float step = p * static_cast<float>(flashes);
    int index = static_cast<int>(std::floor(step));
    // At p = 1 the floor gives one run too many; staying on the last run makes local 1 instead of
    // 0.
    if (index >= flashes) index = flashes - 1;
    float local = step - static_cast<float>(index);
    const bool rising = index % 2 == 0;
    // Shape within one flash: 0 linear, 1 in, 2 out, 3 in-out (quadratic).
    switch (shape) {
        case 1: local = local * local; break;
        case 2: local = 1.0f - (1.0f - local) * (1.0f - local); break;
        case 3: local = local < 0.5f ? 2.0f * local * local : 1.0f - 2.0f * (1.0f - local) * (1.0f - local); break;
        default: break;
    }
    float value = rising ? local : 1.0f - local;
    if (lean != 0.0f) {
        // Lean the flashes: a positive lean lets them fade towards the end value, a negative one towards 0.
        const float decay = std::fabs(lean) * p;
        value = lean > 0.0f ? value + (1.0f - value) * decay : value * (1.0f - decay);
    }
    if (p >= 1.0f) return flashes % 2 == 0 ? 0.0f : 1.0f;
    return value;
}

}  // namespace

float EaseValue(Ease ease, float p, EaseParams params) {
    const float s = params.overshoot;
    switch (ease) {
        case Ease::Linear: return p;
        case Ease::InQuad: return p * p;
        case Ease::OutQuad: return -p * (p - 2.0f);
        case Ease::InOutQuad:
            return p < 0.5f ? 2.0f * p * p : -1.0f + (4.0f - 2.0f * p) * p;
        case Ease::InCubic: return p * p * p;
        case Ease::OutCubic: { const float q = p - 1.0f; return q * q * q + 1.0f; }
        case Ease::InOutCubic:
            if (p < 0.5f) return 4.0f * p * p * p;
            { const float q = 2.0f * p - 2.0f; return 0.5f * q * q * q + 1.0f; }
        case Ease::InBack: return p * p * ((s + 1.0f) * p - s);
        case Ease::OutBack: { const float q = p - 1.0f; return q * q * ((s + 1.0f) * q + s) + 1.0f; }
        case Ease::InOutBack: {
            // The halves meet at 0.5 whatever the overshoot, because q is 1 or -1 at the midpoint
            // and s2 cancels out.
            const float s2 = s * 1.525f;
            if (p < 0.5f) { const float q = 2.0f * p; return 0.5f * (q * q * ((s2 + 1.0f) * q - s2)); }
            const float q = 2.0f * p - 2.0f;
            return 0.5f * (q * q * ((s2 + 1.0f) * q + s2) + 2.0f);
        }
        case Ease::InElastic: return InElastic(p, params.period);
        case Ease::OutElastic: return OutElastic(p, params.period);
        case Ease::InOutElastic:
            // Each half runs at double speed, so a period of 0.3 covers only 0.15 of the pass.
            if (p < 0.5f) return 0.5f * InElastic(2.0f * p, params.period);
            return 0.5f * OutElastic(2.0f * p - 1.0f, params.period) + 0.5f;
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - p);
        case Ease::OutBounce: return OutBounce(p);
        case Ease::InOutBounce:
            if (p < 0.5f) return 0.5f * (1.0f - OutBounce(1.0f - 2.0f * p));
            return 0.5f * OutBounce(2.0f * p - 1.0f) + 0.5f;
        case Ease::Flash: return FlashValue(p, s, params.period, 0);
        case Ease::InFlash: return FlashValue(p, s, params.period, 1);
        case Ease::OutFlash: return FlashValue(p, s, params.period, 2);
        case Ease::InOutFlash: return FlashValue(p, s, params.period, 3);
        case Ease::Curve: return p;
    }
    return p;
}

}  // namespace engine
