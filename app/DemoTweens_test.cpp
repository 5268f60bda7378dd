#include "app/DemoTweens.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Shape.h"

namespace lorvane {
namespace {

TEST(DemoTweens, FadeThenMoveThenShrinkThenBack) {
    engine::testing::HeadlessApp app(engine::testing::HeadlessApp::Options{0.5});
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    AddDemoTweens(*canvas);
    auto* fade = canvas->Find("TweenStrip/TweenFade")->GetComponent<engine::Shape>();
    engine::RectTransform& move = canvas->Find("TweenStrip/TweenMove")->transform();
    engine::RectTransform& scale = canvas->Find("TweenStrip/TweenScale")->transform();

    struct Moment { int frames; float alpha, x, scale; };
    // Steps of half a second; the out-quad ease is at 0.75 half way through a leg.
    const Moment moments[] = {
        {1, 0.325f, -250.0f, 1.0f},    // 0.5 s: fading
        {2, 0.1f, 125.0f, 1.0f},       // 1.5 s: moving
        {2, 0.1f, 250.0f, 0.55f},      // 2.5 s: shrinking
        {4, 0.1f, 250.0f, 0.55f},      // 4.5 s: on its way back (after the pause, the shrink in reverse)
    };
    for (const auto& m : moments) {
        app.Step(m.frames);
        EXPECT_NEAR(fade->color().a, m.alpha, 1e-4f);
        EXPECT_NEAR(move.anchoredPosition().x, m.x, 1e-3f);
        EXPECT_NEAR(scale.localScale().x, m.scale, 1e-4f);
    }
}

}  // namespace
}  // namespace lorvane
