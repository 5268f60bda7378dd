/*
 * Drives a slider from 0 to a target share by a routine that recomputes the value from elapsed
 * game time each frame, so uneven frames do not add up to an error.
 */
#include "game/core/ProgressAnimator.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Slider.h"

void ProgressAnimator::OnEnable() {
    BrindleBehaviour::OnEnable();
    SetValue(0.0f);
}

void ProgressAnimator::SetValue(float value) {
    if (engine::Slider* s = slider.Get()) s->SetValue(value);
}

void ProgressAnimator::Play(float percentage, float length) {
    const float target = percentage / 100.0f;
    // Written as a negation so that a NaN length also takes this branch.
    if (!(length > 0.0f)) {
        // No time to fill in: (now - start) / (end - start) would be 0 / 0.
        SetValue(target);
        return;
    }
    StartRoutine(Run(target, length));
}

void ProgressAnimator::Play(int completed, int total, float length) {
    if (!gameObject().activeInHierarchy()) return;
    if (total == 0) {
        SetValue(0.0f);
        return;
    }
    // 3 of 40 gives 7.5 percent, which the other overload turns into 0.075.
    Play(static_cast<float>(completed) * 100.0f / static_cast<float>(total), length);
}

engine::Routine ProgressAnimator::Run(float target, float length) {
    const float start = engine::Time::time();
    const float end = start + length;
    while (engine::Time::time() <= end) {
        SetValue(target * (engine::Time::time() - start) / (end - start));
        co_await engine::NextFrame();
    }
    // The last frame inside the loop usually falls short of the end, so the exact target is set
    // here.
    SetValue(target);
}
