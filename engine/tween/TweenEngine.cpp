/*
 * Keeps the shared list of top-level tweens, steps them once per update and drops those that are
 * done. Adding a tween also hooks the update into the current engine, whose tween stage then
 * drives it with frame times. An update sweeps the list, steps a copy of it and sweeps again, so a
 * tween that completes in a step is also killed in that step. Kills and completions by target work
 * on copies too, because callbacks may add or kill tweens meanwhile.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace engine {

std::vector<std::shared_ptr<Tween>>& TweenEngine::Active() {
    static std::vector<std::shared_ptr<Tween>> active;
    // Tweens of one test's scene never run into the next one.
    static const bool registered = OnProcessReset([] { KillAll(); });
    (void)registered;
    return active;
}

// Makes sure the current engine steps the tweens in its tween stage. The system's token dies with the
// engine's list of systems, so a new engine (even at the same address) gets the system again.
void TweenEngine::Install() {
    static Engine* installedOn = nullptr;
    static std::weak_ptr<int> token;
    Engine* engine = Engine::Current();
    // Without a current engine nothing is registered, and the next Add tries again.
    if (!engine || (engine == installedOn && !token.expired())) return;
    auto alive = std::make_shared<int>(0);
    token = alive;
    installedOn = engine;
    // The system's capture holds the only lasting strong reference to the token, so the token
    // expires exactly when the system is destroyed.
    engine->AddSystem(FrameStage::Tweens, [alive, engine] {
        if (Engine::Current() == engine) Tick();
    });
}

std::shared_ptr<Tween> TweenEngine::Add(std::shared_ptr<Tween> tween) {
    Install();
    if (tween && tween->IsActive() && !tween->IsNested()) {
        auto& active = Active();
        // A tween added twice is listed once; otherwise it would advance twice per frame.
        if (std::find(active.begin(), active.end(), tween) == active.end()) active.push_back(tween);
    }
    return tween;
}

// Erases first and kills afterwards: Kill fires callbacks that may change the list, which must not
// happen while it is being iterated. The copies in `dead` keep the tweens alive until then.
void TweenEngine::Sweep() {
    auto& active = Active();
    std::vector<std::shared_ptr<Tween>> dead;
    for (auto& t : active) {
        if (!t->IsActive() || t->IsNested() || (t->IsComplete() && t->autoKill_)) dead.push_back(t);
    }
    active.erase(std::remove_if(active.begin(), active.end(),
                                [](const std::shared_ptr<Tween>& t) {
                                    return !t->IsActive() || t->IsNested() || (t->IsComplete() && t->autoKill_);
                                }),
                 active.end());
    for (auto& t : dead) {
        // Checked again because the callback of an earlier kill may already have killed this one.
        if (!t->IsNested() && t->IsActive()) t->Kill();  // completed: dies now, firing OnKill
    }
}

void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
    Sweep();
    const std::vector<std::shared_ptr<Tween>> snapshot = Active();
    for (const auto& t : snapshot) {
        // State is read at each tween's turn, since an earlier tween's callback may have killed or
        // paused it.
        if (!t->IsActive() || t->IsNested() || t->paused_ || t->IsComplete()) continue;
        const float dt = t->updateType() == UpdateType::Unscaled ? unscaledDeltaTime : deltaTime;
        t->Goto(t->position_ + dt);
    }
    Sweep();
}

void TweenEngine::Tick() { Update(Time::deltaTime(), Time::unscaledDeltaTime()); }

int TweenEngine::Kill(const void* target, bool complete) {
    int n = 0;
    for (const auto& t : TweensOf(target)) {
        // Skips a tween that a previous kill's callback has ended, so it is not counted twice.
        if (!t->IsActive()) continue;
        t->Kill(complete);
        ++n;
    }
    Sweep();
    return n;
}

int TweenEngine::KillAll(bool complete) {
    const std::vector<std::shared_ptr<Tween>> snapshot = Active();
    int n = 0;
    for (const auto& t : snapshot) {
        if (!t->IsActive()) continue;
        t->Kill(complete);
        ++n;
    }
    Active().clear();
    return n;
}

int TweenEngine::Complete(const void* target) {
    int n = 0;
    for (const auto& t : TweensOf(target)) {
        if (!t->IsActive() || t->IsComplete()) continue;
        t->Complete();
        ++n;
    }
    Sweep();
    return n;
}

bool TweenEngine::IsTweening(const void* target) {
    for (const auto& t : Active()) {
        if (t->IsActive() && !t->IsNested() && !t->IsComplete() && t->target() == target) return true;
    }
    return false;
}

std::vector<std::shared_ptr<Tween>> TweenEngine::TweensOf(const void* target) {
    std::vector<std::shared_ptr<Tween>> out;
    if (!target) return out;
    for (const auto& t : Active()) {
        if (t->IsActive() && !t->IsNested() && t->target() == target) out.push_back(t);
    }
    return out;
}

int TweenEngine::ActiveCount() {
    int n = 0;
    for (const auto& t : Active()) {
        // A completed tween with auto-kill off still counts here, although IsTweening reports
        // false for it.
        if (t->IsActive() && !t->IsNested() && !(t->IsComplete() && t->autoKill_)) ++n;
    }
    return n;
}

}  // namespace engine
