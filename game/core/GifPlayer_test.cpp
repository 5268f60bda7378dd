/*
 * Drives two linked players on a headless clock and checks start frame, timing, wrap-around and
 * hand-over.
 */
#include "game/core/GifPlayer.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"

namespace {

TEST(GifPlayerTest, FramesFollowGameTimeAndTheNextPlayerContinues) {
  // An eighth of a second is exact in binary, so the truncation in LateUpdate cannot land one
  // frame short.
  engine::testing::HeadlessApp app(engine::testing::HeadlessApp::Options{0.125});
  std::vector<std::shared_ptr<engine::Texture>> frames;
  for (int i = 0; i < 12; ++i) frames.push_back(engine::Texture::Create(2, 2));
  engine::GameObject* object = engine::GameObject::Create("Gif");
  // Kept inactive while it is set up, so Awake runs only once the frames and StartFrame are there.
  object->SetActive(false);
  auto* raw = object->AddComponent<engine::RawImage>();
  auto* gif = object->AddComponent<GifPlayer>();
  gif->gifParts = frames;
  gif->StartFrame = 5;
  engine::GameObject* nextObject = engine::GameObject::Create("Next");
  auto* next = nextObject->AddComponent<GifPlayer>();
  gif->next = next;
  object->SetActive(true);
  EXPECT_EQ(raw->texture(), frames[5]);  // shown on creation

  gif->Play();
  app.Step(1);  // 0.125 s at 24 frames a second: three frames on
  EXPECT_EQ(gif->CurrentFrame(), 8);
  app.AdvanceTime(0.375);  // 0.5 s: twelve frames on, round again
  EXPECT_EQ(gif->CurrentFrame(), 5);
  EXPECT_EQ(raw->texture(), frames[5]);
  // Now 0.625 s after Play: 15 + 5 = 20, and 20 % 12 = 8, the frame handed on below.
  app.Step(1);
  object->SetActive(false);
  EXPECT_FALSE(gif->IsPlaying());
  EXPECT_EQ(next->StartFrame, 8);
}

}  // namespace
