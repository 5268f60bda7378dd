/*
 * Checks the built clip tables against the real sound content, then plays two sounds on a silent
 * output that records them.
 */
#include "game/scene/AudioServiceBuilder.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Resources.h"
#include "engine/testing/HeadlessApp.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

TEST(AudioServiceBuilder, TheBuiltSoundsFillTheClipTableAndTheLetterNotes) {
  engine::testing::HeadlessApp app;
  // One known clip stands for the whole content, so a checkout without built sounds skips the test
  // instead of failing it.
  if (!engine::Resources::Exists("Audio/NewClick")) GTEST_SKIP() << "content not built";
  engine::Audio::UseSilent();
  LS::Set(SKe::IsSoundEnabled, true);
  AudioService* service = AudioServiceBuilder::Build();
  EXPECT_EQ(service->GeneralSounds.size(), AllAudioIds().size() - 1);  // all but None
  ASSERT_EQ(service->ForwardSounds.size(), 8u);
  ASSERT_EQ(service->BackwardsSounds.size(), 8u);
  for (const auto& item : service->GeneralSounds) {
    ASSERT_TRUE(item.Clip) << EnumName(item.Id);
    EXPECT_GT(item.Clip->length(), 0.f) << EnumName(item.Id);
  }
  service->PlaySound(AudioId::NewClick);
  // Nine is beyond the eight notes; the check below expects index 1, which matches 9 % 8.
  service->PlayLetterSound(9, true);
  const auto& played = engine::Audio::Silent()->Played();
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].clip, service->GetAudioItem(AudioId::NewClick).Clip->name());
  EXPECT_EQ(played[1].clip, service->ForwardSounds[1]->name());
}

}  // namespace
