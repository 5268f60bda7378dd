/*
 * Steps a tween to an absolute position in time and runs its life from start to kill. Goto is the
 * centre: it checks that the tween may live, starts it once the delay is over, turns the position
 * into loop and progress, hands the eased result to Apply and fires the callbacks. Complete and
 * Kill build on it. Exceptions from start, step and callbacks are logged and stopped here, and
 * killed_ is read again after user code because a callback may kill the tween.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

Tween::Tween(float duration) : duration_(duration > 0.0f ? duration : 0.0f) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Choosing Ease::Curve here keeps a curve set earlier; without one EaseOf falls back to
    // linear.
    if (ease != Ease::Curve) curve_.reset();
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    SetEase(ease);
    easeParams_ = {overshoot, period};
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    ease_ = Ease::Curve;
    curve_ = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type) {
    updateType_ = type;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> alive) {
    alive_ = std::move(alive);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) { onStart_ = std::move(fn); return *this; }
Tween& Tween::OnUpdate(std::function<void()> fn) { onUpdate_ = std::move(fn); return *this; }
Tween& Tween::OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
Tween& Tween::OnKill(std::function<void()> fn) { onKill_ = std::move(fn); return *this; }

float Tween::FullDuration() const {
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // Completing must come first, since Goto does nothing once killed_ is set.
    if (complete && !completed_) Complete();
    killed_ = true;
    // Nested tweens die with their sequence, which fires their OnKill then.
    if (!owner_) FireKill();
}

void Tween::Complete() {
    if (killed_ || completed_) return;
    // The end of the last loop; for a tween looping for ever, the end of the current loop.
    const int saved = loops_;
    // Goto does not finish an endless tween that has a duration, so the count is made finite for
    // this one call. With 4 loops done, a delay of 1 and a duration of 2, loops_ is 5 and the
    // target is 11.
    if (loops_ < 0) loops_ = completedLoops_ + 1;
    Goto(delay_ + duration_ * static_cast<float>(loops_));
    loops_ = saved;
}

void Tween::Pause() { paused_ = true; }
void Tween::Play() { paused_ = false; }

bool Tween::CheckAlive() {
    if (killed_) return false;
    if (alive_ && !alive_()) {
        killed_ = true;
        if (!owner_) FireKill();
        return false;
    }
    return true;
}

void Tween::FireKill() {
    if (killFired_) return;
    // Set before the callbacks so that OnKill runs once at most.
    killFired_ = true;
    Killed();
    Invoke(onKill_);
}

void Tween::Invoke(const std::function<void()>& fn) {
    if (!fn) return;
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Tween callback failed");
    }
}

float Tween::EaseOf(float p) const {
    if (ease_ == Ease::Curve) return curve_ ? curve_->Evaluate(p) : p;
    return EaseValue(ease_, p, easeParams_);
}

void Tween::Goto(float position) {
    if (!CheckAlive()) return;
    position_ = position < 0.0f ? 0.0f : position;
    const float active = position_ - delay_;
    // Waiting out the delay writes nothing, but a started tween rewound into it is put back at its
    // start.
    if (active < 0.0f && !started_) return;
    if (!started_) {
        // Set before Startup, so a start that throws is not tried again.
        started_ = true;
        try {
            Startup();
        } catch (const std::exception& e) {
            Log::Error(std::string("Tween start failed: ") + e.what());
        }
        Invoke(onStart_);
        if (killed_) return;
    }
    const float a = active < 0.0f ? 0.0f : active;
    const bool forever = loops_ < 0;
    const int loops = forever ? 1 : loops_;
    bool done;
    int loopIndex;
    float p;
    if (duration_ <= 0.0f) {
        // Nothing to wait for: the end applies at once (a zero-length loop never repeats).
        done = true;
        loopIndex = loops - 1;
        p = 1.0f;
    } else {
        const float total = duration_ * static_cast<float>(loops);
        // A time exactly on the end counts as done: with 3 loops of 2 seconds, 6 would otherwise
        // give loop 3 at progress 0, while 5 gives loop 2 at 0.5.
        done = !forever && a >= total;
        if (done) {
            loopIndex = loops - 1;
            p = 1.0f;
        } else {
            loopIndex = static_cast<int>(std::floor(a / duration_));
            p = (a - static_cast<float>(loopIndex) * duration_) / duration_;
        }
    }
    // Must precede Apply: Sequence::Apply reads completedLoops_ to notice a new pass.
    completedLoops_ = done ? loops : loopIndex;
    // Mirrored before easing, so the way back retraces the same eased values; two loops finish at
    // progress 0.
    if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) p = 1.0f - p;
    try {
        Apply(EaseOf(p), loopType_ == LoopType::Incremental ? loopIndex : 0);
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween step failed: ") + e.what());
    }
    if (killed_) return;
    Invoke(onUpdate_);
    if (killed_) return;
    if (done && !completed_) {
        completed_ = true;
        Invoke(onComplete_);
    } else if (!done) {
        completed_ = false;  // a sequence rewinding its children
    }
}

}  // namespace engine
