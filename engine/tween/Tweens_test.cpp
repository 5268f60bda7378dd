/*
 * Plays tween shortcuts on real objects inside a headless app and checks the values they leave
 * behind. The fixture runs 0.25 s frames, so a one second tween takes four steps and its middle
 * falls after two. The tests create an object, start tweens on its transform or components, step
 * the app and then compare. Checks of zero active tweens also rely on nothing being left running
 * from elsewhere in the process.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/testing/HeadlessApp.h"

namespace engine {
namespace {

// A coloured element with the colour interface the shortcuts bind to.
class Tinted : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
private:
    Color color_ = Color::white;
};

// Offers an alpha() and SetAlpha() pair in place of a colour, so that Fade is tried on both kinds
// of target.
class Group : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }
private:
    float alpha_ = 1.0f;
};

class TweensTest : public ::testing::Test {
protected:
    // The fixed step of 0.25 s is exact in binary, so summed frame times reach 0.5 and 1.0 without
    // rounding. One frame runs before the test body starts.
    TweensTest() : app(testing::HeadlessApp::Options{0.25}) { app.Step(1); }
    testing::HeadlessApp app;
};

TEST_F(TweensTest, ShortcutsRunInTheEnginesTweenStage) {
    GameObject* o = GameObject::Create("Box");
    RectTransform& t = o->transform();
    auto* tint = o->AddComponent<Tinted>();
    auto* group = o->AddComponent<Group>();
    Tweens::AnchorPos(t, {100.0f, 0.0f}, 1.0f)->SetEase(Ease::Linear);
    Tweens::Scale(t, 2.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::Rotate(t, 90.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::Fade(*tint, 0.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::Fade(*group, 0.5f, 1.0f)->SetEase(Ease::Linear);
    // Starts at 0.5 s and ends at 1.0 s together with the fade on the same component. Both end at
    // alpha 0, so the final colour doesn't depend on which of them writes last.
    Tweens::ColorTo(*tint, Color(1, 0, 0, 0), 0.5f)->SetEase(Ease::Linear).SetDelay(0.5f);
    app.Step(2);  // 0.5 s
    // Half of each linear run: 0 to 100 gives 50, scale 1 to 2 gives 1.5, 90 degrees gives 45, and
    // the group's 1 to 0.5 gives 0.75.
    EXPECT_FLOAT_EQ(t.anchoredPosition().x, 50.0f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(t.localRotation(), 45.0f);
    EXPECT_FLOAT_EQ(tint->color().a, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    app.Step(2);
    EXPECT_EQ(t.anchoredPosition(), Vector2(100.0f, 0.0f));
    EXPECT_EQ(t.localScale(), Vector2(2.0f, 2.0f));
    EXPECT_EQ(tint->color(), Color(1, 0, 0, 0));
    EXPECT_EQ(TweenEngine::ActiveCount(), 0);
}

TEST_F(TweensTest, ATweenWhoseObjectIsDestroyedMidRunDiesWithIt) {
    GameObject* o = GameObject::Create("Doomed");
    bool killed = false, completed = false;
    auto move = Tweens::LocalMove(o->transform(), {10.0f, 10.0f}, 1.0f);
    move->OnKill([&] { killed = true; }).OnComplete([&] { completed = true; });
    auto* tint = o->AddComponent<Tinted>();
    auto fade = Tweens::Fade(*tint, 0.0f, 1.0f);
    app.Step(1);
    // One tween targets the transform and the other a component, so both kinds of target are
    // covered by destroying one object.
    Destroy(o);
    app.Step(2);  // the object is gone at the end of the first of these frames
    // Just 0.75 s of the 1 s run has been stepped by now, so the tweens can't have ended by
    // running out.
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(TweenEngine::ActiveCount(), 0);
}

TEST_F(TweensTest, KillByComponentTarget) {
    GameObject* o = GameObject::Create("Box");
    RectTransform& t = o->transform();
    Tweens::AnchorPosX(t, 100.0f, 1.0f);
    Tweens::ScaleY(t, 3.0f, 1.0f);
    app.Step(1);
    // Passing true finishes the tweens on their end values, although a quarter of the run has
    // passed. The result counts the tweens killed for this target.
    EXPECT_EQ(TweenEngine::Kill(&t, true), 2);
    EXPECT_FLOAT_EQ(t.anchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(t.localScale().y, 3.0f);
    EXPECT_FALSE(TweenEngine::IsTweening(&t));
}

TEST_F(TweensTest, ShakePunchAndJumpEndWhereTheyShould) {
    // A fixed seed makes the shake repeat the same offsets in each run.
    Random::Seed(7);
    GameObject* o = GameObject::Create("Box");
    RectTransform& t = o->transform();
    t.SetAnchoredPosition({5.0f, 5.0f});
    auto shake = Tweens::ShakePosition(t, 1.0f, Vector2{20.0f, 10.0f}, 10, 90.0f, true);
    float furthest = 0.0f;
    shake->OnUpdate([&] {
        const Vector2 d = t.anchoredPosition() - Vector2{5.0f, 5.0f};
        // The strength bounds each axis separately, 20 across and 10 up; the small slack absorbs
        // float rounding.
        EXPECT_LE(std::fabs(d.x), 20.0f + 1e-3f);
        EXPECT_LE(std::fabs(d.y), 10.0f + 1e-3f);
        furthest = std::max(furthest, d.magnitude());
    });
    app.Step(4);
    // Without this check a shake that never moved would pass the bounds and the return to the
    // start.
    EXPECT_GT(furthest, 0.0f);
    EXPECT_EQ(t.anchoredPosition(), Vector2(5.0f, 5.0f));

    Tweens::PunchScale(t, {0.5f, 0.5f}, 1.0f, 3, 1.0f);
    app.Step(1);
    EXPECT_GT(t.localScale().x, 1.0f);
    app.Step(3);
    EXPECT_EQ(t.localScale(), Vector2(1.0f, 1.0f));

    // Jump works on the world position, so the start is read from position() and not from the
    // anchored one.
    const Vector2 start = t.position();
    Tweens::Jump(t, start + Vector2{100.0f, 0.0f}, 50.0f, 1, 1.0f)->SetEase(Ease::Linear);
    app.Step(2);
    EXPECT_NEAR(t.position().y - start.y, 50.0f, 1e-3f);  // top of the hop half way
    app.Step(2);
    EXPECT_NEAR(t.position().x, start.x + 100.0f, 1e-3f);
    EXPECT_NEAR(t.position().y, start.y, 1e-3f);
}

}  // namespace
}  // namespace engine
