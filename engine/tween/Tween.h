// A tween: something that changes over a duration, stepped once per frame by the TweenEngine. This base
// holds what every tween shares (easing, delay, loops, time kind, target, callbacks, life) and the
// stepping from a position in time; Tweener<T> changes one value, Sequence runs tweens on a timeline.
//
// Life: a tween is made active and starts on its own at the next engine step. It completes after
// delay + duration x loops and is then killed (unless auto-kill is off). A tween linked to a scene
// object (SetLink) is killed, without touching its setter, as soon as the object is gone. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;

enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // odd loops run backwards
    Incremental,  // every loop continues from where the last one ended (start += change)
};

enum class UpdateType {
    Scaled,    // follows Time::timeScale (stands still at 0)
    Unscaled,  // real time
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    // Ease of every tween that is not given one.
    static constexpr Ease DefaultEase = Ease::OutQuad;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings; each returns the tween for chaining.
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshoot, float period = 0.0f);
    Tween& SetEase(AnimationCurve curve);  // eases through the curve over 0..1
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);  // -1 loops for ever
    Tween& SetUpdate(UpdateType type);
    Tween& SetUpdate(bool ignoreTimeScale) { return SetUpdate(ignoreTimeScale ? UpdateType::Unscaled : UpdateType::Scaled); }
    Tween& SetTarget(const void* target);
    // The tween lives only while `alive` answers true; checked before every step.
    Tween& SetLink(std::function<bool()> alive);
    Tween& SetAutoKill(bool autoKill);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Stops the tween for good; with `complete` it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (end value, OnComplete); killed afterwards when auto-kill is on.
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool HasStarted() const { return started_; }
    bool IsNested() const { return owner_ != nullptr; }
    const void* target() const { return target_; }
    float delay() const { return delay_; }
    float duration() const { return duration_; }
    int loops() const { return loops_; }
    // delay + duration x loops; a tween looping for ever counts one loop.
    float FullDuration() const;
    float Elapsed() const { return position_; }
    int CompletedLoops() const { return completedLoops_; }
    Ease ease() const { return ease_; }
    UpdateType updateType() const { return updateType_; }

    // Steps to `position` seconds from the start (delay included). Used by the engine and by sequences.
    void Goto(float position);

protected:
    explicit Tween(float duration);
    // Reads start values; runs once, when the delay is over.
    virtual void Startup() {}
    // Writes the state at eased progress `t` of loop `loopIndex` (0-based).
    virtual void Apply(float t, int loopIndex) = 0;
    // Sequences use Linear unless told otherwise.
    void SetDefaultEase(Ease ease) { ease_ = ease; }
    bool CheckAlive();
    // Runs when the tween dies, before OnKill.
    virtual void Killed() {}

private:
    friend class Sequence;
    friend class TweenEngine;

    void FireKill();
    float EaseOf(float p) const;
    void Invoke(const std::function<void()>& fn);

    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    UpdateType updateType_ = UpdateType::Scaled;
    Ease ease_ = DefaultEase;
    EaseParams easeParams_{};
    std::optional<AnimationCurve> curve_;
    const void* target_ = nullptr;
    std::function<bool()> alive_;
    bool autoKill_ = true;
    std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;

    float position_ = 0.0f;
    int completedLoops_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool killFired_ = false;
    bool paused_ = false;
    Sequence* owner_ = nullptr;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
