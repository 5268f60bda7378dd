/*
 * Starts several tweens on a headless app, lets them all finish and compares the end values,
 * including fill amounts asked for outside 0..1.
 */
#include "game/core/TweenShortcuts.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class TweenShortcutsTest : public ::testing::Test {
protected:
    // Frames of half a second, so two steps cover the one-second tweens below.
    TweenShortcutsTest() : app(engine::testing::HeadlessApp::Options{0.5}) { app.Step(1); }
    engine::testing::HeadlessApp app;
};

TEST_F(TweenShortcutsTest, FadesTouchOnlyAlphaAndFillsAreClamped) {
    auto* object = engine::GameObject::Create("Row");
    auto* text = object->AddComponent<engine::Text>();
    // Three different colour channels, so a fade that touched anything besides alpha would show.
    text->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto* group = object->AddComponent<engine::CanvasGroup>();
    auto* full = engine::GameObject::Create("Full")->AddComponent<engine::Image>();
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<engine::Image>();
    full->SetFillAmount(0.5f);
    auto fade = TweenShortcuts::Fade(*text, 0.0f, 1.0f);
    EXPECT_EQ(fade->target(), text);
    // No ease was set, so this is the engine's default.
    EXPECT_EQ(fade->ease(), engine::Ease::OutQuad);
    TweenShortcuts::Fade(*group, 0.0f, 1.0f);
    // The fills start inside the range and aim past either end: 1.7 must stop at 1 and -0.2 at 0.
    TweenShortcuts::FillAmount(*full, 1.7f, 1.0f);
    TweenShortcuts::FillAmount(*empty, -0.2f, 1.0f);
    // Runs beside the fill tween on the same image; neither may cancel the other.
    TweenShortcuts::Color(*empty, engine::Color::red, 1.0f);
    app.Step(2);
    EXPECT_EQ(text->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(full->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(empty->fillAmount(), 0.0f);
    EXPECT_EQ(empty->color(), engine::Color::red);
}

}  // namespace
