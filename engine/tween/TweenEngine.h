// The process-wide set of running tweens, stepped once per frame (the engine's tween stage, after
// Update and the routines). Tweens made while a step runs are first stepped in the next frame.
// Nested tweens belong to their sequence and are not listed here. The current Engine steps them in its
// tween stage (registered on first use). Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenEngine {
public:
    // Makes `tween` active; it starts at the next step. Returns it.
    static std::shared_ptr<Tween> Add(std::shared_ptr<Tween> tween);
    template <class T>
    static std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        Add(std::shared_ptr<Tween>(tween));
        return tween;
    }

    // Steps every active tween by the frame's scaled or unscaled time.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Steps by the engine's frame time (Time::deltaTime / unscaledDeltaTime).
    static void Tick();

    // Kills every top-level tween whose target is `target` (optionally completing it first). Returns
    // how many were killed.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Jumps the target's tweens to their end.
    static int Complete(const void* target);
    static bool IsTweening(const void* target);
    static std::vector<std::shared_ptr<Tween>> TweensOf(const void* target);
    static int ActiveCount();
    // Registers the stepping with the current Engine's tween stage (done by Add; the app may call it
    // at start-up).
    static void Install();

private:
    static std::vector<std::shared_ptr<Tween>>& Active();
    static void Sweep();
};

}  // namespace engine
