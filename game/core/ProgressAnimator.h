// Fills a slider from 0 to a percentage over a given time (linear, in game time). The slider is set
// to 0 whenever the component is enabled; deactivating its object ends a fill in progress.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "game/core/BrindleBehaviour.h"

namespace engine {
class Slider;
}

class ProgressAnimator : public BrindleBehaviour {
public:
    engine::Ref<engine::Slider> slider;

    // Fills to percentage / 100 over the length.
    void Play(float percentage, float progressAnimationLengthInSeconds);
    // Fills to completed / total, when the object is active. A total of 0 has no progress to show: the
    // slider is set to 0 at once.
    void Play(int completed, int total, float progressAnimationLengthInSeconds);

    void VisitRefs(engine::RefVisitor& v) override {
        BrindleBehaviour::VisitRefs(v);
        v(slider);
    }

protected:
    void OnEnable() override;

private:
    engine::Routine Run(float target, float length);
    void SetValue(float value);
};
