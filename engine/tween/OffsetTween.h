// Tweens that move a 2D value along a computed path around where it was when they start: shake
// (random points of decreasing strength), punch (a spring towards a direction and back) and jump (a
// move with bounces). One-dimensional values (a rotation) use x only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

struct ShakeSettings {
    Vector2 strength{1.0f, 1.0f};  // per axis
    int vibrato = 10;                   // shakes per second
    float randomness = 90.0f;           // degrees (0..180) a shake may turn from the opposite direction
    bool fadeOut = true;                // shakes shrink towards the end
};

class OffsetTween final : public Tween {
public:
    using Getter = std::function<Vector2()>;
    using Setter = std::function<void(const Vector2&)>;
    // Offset from the start value at eased progress t; `start` is the value read at start-up.
    using Path = std::function<Vector2(const Vector2& start, float t)>;

    OffsetTween(Getter getter, Setter setter, Path path, float duration);

    // The paths. Shake ends exactly on the start value, so does punch; jump ends on `end`.
    static Path ShakePath(float duration, const ShakeSettings& settings);
    static Path PunchPath(const Vector2& punch, float duration, int vibrato, float elasticity);
    static Path JumpPath(const Vector2& end, float power, int jumps);

protected:
    void Startup() override;
    void Apply(float t, int loopIndex) override;

private:
    Getter getter_;
    Setter setter_;
    Path path_;
    Vector2 start_{};
};

}  // namespace engine
