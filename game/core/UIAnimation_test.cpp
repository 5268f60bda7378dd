/*
 * Plays the tween component in a headless app and checks the property values, callbacks and
 * components left after each group of frames. The fixture makes one object, and Sample steps the
 * app and reads a value after every frame, so an expected list holds one number per frame. The
 * table-driven tests reuse that object for all their cases, so each case has to see its component
 * gone before the next begins.
 */
#include "game/core/UIAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using engine::Color;
using engine::GameObject;

namespace {

// Frames of a quarter second, so pass times land on exact values.
class UIAnimationTest : public ::testing::Test {
protected:
    UIAnimationTest() : app(engine::testing::HeadlessApp::Options{0.25}) {
        object = GameObject::Create("Panel");
        app.Step(1);
    }
    // Steps first and reads afterwards, so the first sample belongs to 0.25 seconds into the pass
    // and not to its start.
    std::vector<float> Sample(int frames, const std::function<float()>& read) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            app.Step(1);
            out.push_back(read());
        }
        return out;
    }
    float X() const { return object->transform().anchoredPosition().x; }
    engine::testing::HeadlessApp app;
    GameObject* object = nullptr;
};

TEST_F(UIAnimationTest, ValuesPerStyle) {
    struct Case { UIAnimation::Style style; std::vector<float> expected; };
    // A pass of 1 second takes four frames, at p = 0.25, 0.5, 0.75 and 1. The easing numbers are
    // cubic: at p = 0.25 ease-in gives 10 * 0.25^3 = 0.15625 and ease-out gives 10 * (1 - 0.75^3)
    // = 5.78125.
    const Case cases[] = {
        {UIAnimation::Style::Linear, {2.5f, 5.0f, 7.5f, 10.0f}},
        {UIAnimation::Style::EaseIn, {0.15625f, 1.25f, 4.21875f, 10.0f}},
        {UIAnimation::Style::EaseOut, {5.78125f, 8.75f, 9.84375f, 10.0f}},
        // The curve goes to 1.5 half way: a position overshoots its end value.
        {UIAnimation::Style::Custom, {7.5f, 15.0f, 12.5f, 10.0f}},
    };
    for (const auto& c : cases) {
        UIAnimation* a = UIAnimation::PositionX(object->transform(), 0.0f, 10.0f, 1.0f);
        a->style = c.style;
        // Between the last two keys the slopes are zero at both ends, so frame three lies midway
        // between 1.5 and 1.0: 1.25, or 12.5 for the position.
        a->animationCurve = engine::AnimationCurve({{0.0f, 0.0f, 6.0f, 6.0f}, {0.5f, 1.5f, 0.0f, 0.0f},
                                                    {1.0f, 1.0f, 0.0f, 0.0f}});
        a->Play();
        const auto seen = Sample(4, [&] { return X(); });
        for (std::size_t i = 0; i < seen.size(); ++i) {
            if (c.style == UIAnimation::Style::Custom && i == 0) continue;  // Hermite, not a round value
            EXPECT_NEAR(seen[i], c.expected[i], 1e-4f) << static_cast<int>(c.style) << " frame " << i;
        }
        app.Step(1);  // the finished component goes at the end of the frame
        EXPECT_EQ(UIAnimation::GetAnimation(*object, UIAnimation::Type::PositionX), nullptr);
    }
}

TEST_F(UIAnimationTest, ValuesPerLoopKind) {
    struct Case { const char* name; UIAnimation::LoopType loop; bool currentFrom; float delay; std::vector<float> expected; };
    // A pass of 0.5 seconds moves 5 per frame. In the delayed case frame 1 goes to the wait,
    // frames 2 and 3 reach 10, frame 4 waits again at 10, and frames 5 and 6 return to 0.
    const Case cases[] = {
        {"repeat", UIAnimation::LoopType::Repeat, false, 0.0f, {5.0f, 10.0f, 5.0f, 10.0f, 5.0f, 10.0f}},
        {"reverse", UIAnimation::LoopType::Reverse, false, 0.0f, {5.0f, 10.0f, 5.0f, 0.0f, 5.0f, 10.0f}},
        // Repeat reading the current value: every later pass runs from the end to the end.
        {"repeat, current from", UIAnimation::LoopType::Repeat, true, 0.0f, {5.0f, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f}},
        // The delay comes before every pass.
        {"reverse, delayed", UIAnimation::LoopType::Reverse, false, 0.25f, {0.0f, 5.0f, 10.0f, 10.0f, 5.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        // Earlier cases leave the object away from 0, and the case that reads its current value
        // needs to start there.
        object->transform().SetAnchoredPosition({0.0f, 0.0f});
        UIAnimation* a = c.currentFrom ? UIAnimation::PositionX(object->transform(), 10.0f, 0.5f)
                                       : UIAnimation::PositionX(object->transform(), 0.0f, 10.0f, 0.5f);
        a->style = UIAnimation::Style::Linear;
        a->loopType = c.loop;
        a->startDelay = c.delay;
        int finished = 0;
        a->OnAnimationFinished = [&](GameObject&) { ++finished; };
        a->Play();
        EXPECT_EQ(Sample(6, [&] { return X(); }), c.expected) << c.name;
        EXPECT_EQ(finished, 0) << c.name;  // looping passes never call back
        // A looping component does not end by itself. It has to go before this round ends, because
        // its callback holds the local counter by reference.
        UIAnimation::DestroyAllAnimations(*object);
        app.Step(1);
    }
}

TEST_F(UIAnimationTest, ZeroDurationWithFirstFrameShowsTheEndAtOnce) {
    UIAnimation* a = UIAnimation::ScaleY(object->transform(), 1.0f, 3.0f, 0.0f);
    a->startOnFirstFrame = true;
    bool done = false;
    a->OnAnimationFinished = [&](GameObject& o) { done = (&o == object); };
    a->Play();
    // No frame has run yet: Play itself wrote the value, and the zero duration made it the end
    // value, 3, rather than the start value, 1.
    EXPECT_FLOAT_EQ(object->transform().localScale().y, 3.0f);
    // Only Update notices the end of a pass, so even a zero duration calls back on the next frame
    // and not inside Play.
    EXPECT_FALSE(done);
    app.Step(1);
    EXPECT_TRUE(done);
}

TEST_F(UIAnimationTest, AlphaAddsAGroupThatLetsTouchesThroughAndRemovesIt) {
    ASSERT_EQ(object->GetComponent<engine::CanvasGroup>(), nullptr);
    UIAnimation* a = UIAnimation::Alpha(*object, 1.0f, 0.0f, 0.5f);
    a->Play();
    auto* group = object->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts());
    app.Step(1);
    // One frame is half of the 0.5 second pass: 1 + (0 - 1) * 0.5 = 0.5.
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    // The first of these frames ends the pass and marks the component and its added group for
    // removal; the second leaves time for them to go.
    app.Step(2);
    EXPECT_EQ(object->GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(UIAnimationTest, ReuseRetargetsTheRunningPassWithoutItsOldCallback) {
    std::vector<std::string> calls;
    auto* group = object->AddComponent<engine::CanvasGroup>();  // its own: stays after the passes
    UIAnimation* first = UIAnimation::Alpha(*object, 1.0f, 0.0f, 1.0f);
    first->OnAnimationFinished = [&](GameObject&) { calls.push_back("hide done"); };
    first->Play();
    app.Step(1);
    // This overload takes the end value and the duration. Play therefore starts from the alpha
    // reached so far, 0.75 after one frame of the 1 second fade, and needs two frames to reach 1.
    UIAnimation* second = UIAnimation::Alpha(*object, 1.0f, 0.5f);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(second->OnAnimationFinished);  // the hide's step does not end the show
    UIAnimation* third = nullptr;
    second->AddOnAnimationFinished([&](GameObject& o) {
        calls.push_back("show done");
        // Finished and marked for removal: a factory in the same frame adds a new component.
        third = UIAnimation::Alpha(o, 0.0f, 0.5f);
    });
    second->Play();
    app.Step(2);
    // The third animation is never played, so nothing moves the alpha away from 1.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"show done"}));
    EXPECT_NE(third, nullptr);
    EXPECT_NE(third, second);
}

TEST_F(UIAnimationTest, ColorClampsACurveThatOvershootsAndAMissingGraphicIsRefused) {
    auto* image = object->AddComponent<engine::Image>();
    UIAnimation* a = UIAnimation::Color(*image, Color(0, 0, 0, 1), Color(1, 1, 1, 1), 1.0f);
    a->style = UIAnimation::Style::Custom;
    a->animationCurve = engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f},
                                                {1.0f, 1.0f, 0.0f, 0.0f}});
    a->Play();
    app.Step(2);
    // Half way the curve gives 1.5, which without the clamp would put 1.5 into the red, green and
    // blue channels.
    EXPECT_EQ(image->color(), Color(1, 1, 1, 1));

    GameObject* bare = GameObject::Create("Bare");
    // Added directly, because the Color factory cannot be called without a graphic to pass in.
    UIAnimation* colour = bare->AddComponent<UIAnimation>();
    colour->type = UIAnimation::Type::Color;
    colour->duration = 1.0f;
    colour->Play();
    EXPECT_FALSE(colour->IsPlaying());
    EXPECT_TRUE(app.log().Contains("[UIAnimation] Cannot play Color animation on Bare"));
    app.Step(4);  // refused: it never starts, and no graphic is made for it
    EXPECT_FALSE(colour->IsPlaying());
    EXPECT_EQ(bare->GetComponent<engine::Graphic>(), nullptr);
}

// A delayed pass asked for on an inactive object waits for the object: its delay runs from the
// activation, then it plays.
TEST_F(UIAnimationTest, ADelayedPassOnAnInactiveObjectStartsAfterItsActivation) {
    object->SetActive(false);
    UIAnimation* a = UIAnimation::PositionX(object->transform(), 0.0f, 10.0f, 1.0f);
    a->startDelay = 0.5f;
    a->Play();
    // Eight frames are 2 seconds, four times the delay, which shows that inactive time does not
    // count towards it.
    app.Step(8);
    EXPECT_FALSE(a->IsPlaying());
    // Play has to set the wait aside rather than try to start a routine on the inactive object,
    // which would leave this message in the log.
    EXPECT_FALSE(app.log().Contains("A routine cannot start"));
    object->SetActive(true);
    // The delay of 0.5 seconds takes two frames from the activation: still waiting after the
    // first, playing after the second.
    app.Step(1);
    EXPECT_FALSE(a->IsPlaying());
    app.Step(1);
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(UIAnimationTest, GroupOperationsById) {
    auto* a = object->AddComponent<UIAnimation>();
    auto* b = object->AddComponent<UIAnimation>();
    auto* c = object->AddComponent<UIAnimation>();
    a->id = "intro"; a->type = UIAnimation::Type::ScaleX; a->fromValue = 0; a->toValue = 1; a->duration = 1;
    b->id = "intro"; b->type = UIAnimation::Type::ScaleY; b->fromValue = 0; b->toValue = 1; b->duration = 1;
    c->id = "outro"; c->type = UIAnimation::Type::RotationZ; c->toValue = 90; c->duration = 1;
    EXPECT_EQ(UIAnimation::GetAnimationsById(*object, "intro"), (std::vector<UIAnimation*>{a, b}));
    UIAnimation::PlayAllById(*object, "intro");
    EXPECT_TRUE(a->IsPlaying() && b->IsPlaying() && !c->IsPlaying());
    UIAnimation::StopAllById(*object, "intro");
    EXPECT_FALSE(a->IsPlaying() || b->IsPlaying());
    // Four frames cover the whole 1 second pass. Removal at its end depends on destroyOnFinish,
    // which the factories set and a plain AddComponent leaves false.
    app.Step(4);
    EXPECT_EQ(UIAnimation::GetAnimationsById(*object, "intro").size(), 2u);  // placed ones stay
    UIAnimation::DestroyAllAnimations(*object);
    app.Step(1);
    EXPECT_TRUE(object->GetComponents<UIAnimation>().empty());
}

}  // namespace
