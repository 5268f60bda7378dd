/*
 * Moves a 2D value by writing its start value plus an offset that a path function computes from
 * eased progress. Startup reads the start once, and Apply writes the sum afresh on each step, so
 * no error builds up and steps may go backwards. The three factories copy their settings into the
 * function they return.
 */
#include "engine/tween/OffsetTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDeg = kPi / 180.0f;


}  // namespace

OffsetTween::OffsetTween(Getter getter, Setter setter, Path path, float duration)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), path_(std::move(path)) {}

void OffsetTween::Startup() { start_ = getter_ ? getter_() : Vector2{}; }

void OffsetTween::Apply(float t, int /*loopIndex*/) {
    if (!setter_ || !path_) return;
    setter_(start_ + path_(start_, t));
}

// The points are drawn here, not per step, so each loop replays the same shake. With vibrato 10
// and 0.5 seconds count is 5: six points, the first and last zero, the four between fading from
// full strength to 0.4 of it.
OffsetTween::Path OffsetTween::ShakePath(float duration, const ShakeSettings& s) {
    const int count = std::max(2, static_cast<int>(std::lround(s.vibrato * duration)));
    const float randomness = std::clamp(s.randomness, 0.0f, 180.0f);
    std::vector<Vector2> points;
    points.reserve(count + 1);
    points.push_back({});
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        const float k = s.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        // Each shake goes roughly the opposite way of the one before.
        if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
        const float a = angle * kDeg;
        points.push_back({std::cos(a) * s.strength.x * k, std::sin(a) * s.strength.y * k});
    }
    points.push_back({});
    return [points](const Vector2&, float t) {
        const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
        // At t = 1 x is the last index, so the segment is held one back to keep points[i + 1] in
        // range.
        const std::size_t i = std::min(static_cast<std::size_t>(x), points.size() - 2);
        return Vector2::Lerp(points[i], points[i + 1], x - static_cast<float>(i));
    };
}

OffsetTween::Path OffsetTween::PunchPath(const Vector2& punch, float /*duration*/, int vibrato, float elasticity) {
    const float swings = static_cast<float>(std::max(1, vibrato));
    const float back = std::clamp(elasticity, 0.0f, 1.0f);
    return [punch, swings, back](const Vector2&, float t) {
        const float p = std::clamp(t, 0.0f, 1.0f);
        // Half-waves of a decaying spring: towards the punch, then back past the start by `elasticity`.
        float wave = std::sin(p * swings * kPi) * (1.0f - p);
        // Elasticity 0 removes the swing past the start. With 2 swings and 0.5, p = 0.75 gives
        // -0.25 x 0.5 = -0.125.
        if (wave < 0.0f) wave *= back;
        return punch * wave;
    };
}

OffsetTween::Path OffsetTween::JumpPath(const Vector2& end, float power, int jumps) {
    const float n = static_cast<float>(std::max(1, jumps));
    return [end, power, n](const Vector2& start, float t) {
        // Only the arc is clamped: an ease that overshoots carries the straight part past end.
        Vector2 offset = (end - start) * t;
        offset.y += power * std::fabs(std::sin(std::clamp(t, 0.0f, 1.0f) * n * kPi));
        return offset;
    };
}

}  // namespace engine
