// A timeline of tweens and callbacks played as one tween. Append places an item at the current end,
// Join at the start of the last placed item, Insert at a given time; intervals add empty time. The
// nested tweens are stepped by the sequence only (the engine leaves them alone) and die with it. A nested
// tween that loops for ever counts one loop. The sequence's own ease is Linear unless set.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();
    ~Sequence() override;

    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float atPosition, const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atPosition, std::function<void()> fn);

    // Length of one pass of the timeline (without the sequence's own delay and loops).
    float TimelineDuration() const { return timeline_; }
    int ItemCount() const { return static_cast<int>(items_.size()); }

protected:
    void Apply(float t, int loopIndex) override;
    void Killed() override;

private:
    struct Item {
        float position = 0.0f;
        std::shared_ptr<Tween> tween;      // or
        std::function<void()> callback;
    };
    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Place(float position, const std::shared_ptr<Tween>& tween);
    void Step(float time);

    std::vector<Item> items_;
    float timeline_ = 0.0f;
    float lastPlaced_ = 0.0f;
    float lastTime_ = -1.0f;   // timeline time of the previous step; -1 before the first
    int lastLoop_ = -1;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
