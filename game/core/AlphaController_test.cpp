/*
 * Checks an instant hide, a timed fade and the fixed element list of AlphaController on a small
 * object tree in a headless app.
 */
#include "game/core/AlphaController.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace {

TEST(AlphaController, HidesAtOnceThenFadesInWhatItCollectedFirst) {
    engine::testing::HeadlessApp app(engine::testing::HeadlessApp::Options{0.5});
    auto* root = engine::GameObject::Create("Card");
    auto* image = root->AddComponent<engine::Image>();
    auto* child = engine::GameObject::Create("Label", root);
    auto* text = child->AddComponent<engine::Text>();
    auto* raw = engine::GameObject::Create("Photo", root)->AddComponent<engine::RawImage>();
    auto* controller = root->AddComponent<AlphaController>();
    app.Step(1);

    controller->ToAlpha(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_FLOAT_EQ(text->color().a, 0.0f);
    EXPECT_FLOAT_EQ(raw->color().a, 0.0f);
    EXPECT_TRUE(controller->isInitialized);

    auto* late = engine::GameObject::Create("Late", root)->AddComponent<engine::Image>();
    // The app is built with 0.5, so the first Step lands inside this one-second fade and the
    // second completes it.
    controller->ToAlpha(1.0f, 1.0f);
    app.Step(1);
    EXPECT_GT(text->color().a, 0.0f);
    EXPECT_LT(text->color().a, 1.0f);
    app.Step(1);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_FLOAT_EQ(raw->color().a, 1.0f);
    // A distinct alpha of 0.3 makes an unwanted fade visible: had the late image been collected,
    // the next call would have set it to 0.
    late->SetColor(engine::Color(1, 1, 1, 0.3f));
    controller->ToAlpha(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(late->color().a, 0.3f);  // collected after the first ToAlpha: left alone
}

}  // namespace
