// An editable keyframed curve: keys with a value and in/out tangents, evaluated by cubic Hermite
// interpolation between neighbouring keys. Outside the keys the curve holds the first or last value
// (clamped wrap). Used for custom easing and any authored value-over-time.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key; an infinite tangent holds the value (a step)
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A smooth S from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Inserts a key in time order; a key at the time of an existing key replaces it. Returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);  // tangents 0
    void RemoveKey(int index);
    void MoveKey(int index, Keyframe key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }

    // Value at `time`. An empty curve gives 0.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace engine
