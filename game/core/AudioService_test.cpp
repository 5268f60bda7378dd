/*
 * Tests AudioService against a silent audio backend that records what would have been heard. The
 * fixture stores both switches as on, creates the service and fills its tables with named clips,
 * so each test can compare clip names. Reading the record through Played also empties it, which
 * splits a test into separate steps.
 */
#include "game/core/AudioService.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/TestClips_test.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = 0.5f) {
  return engine::AudioClip::FromBytes(name, engine::testclips::Wav(seconds));
}

class AudioServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Audio::UseSilent();
    // Both switches must be in storage before the component is added, because Awake reads them
    // from there.
    LS::Set(SKe::IsSoundEnabled, true);
    LS::Set(SKe::IsMusicEnabled, true);
    service = engine::GameObject::Create("AudioService")->AddComponent<AudioService>();
    // The rows cover the special cases: one for None, two for the same id to show that the first
    // wins, and one whose clip is null.
    service->GeneralSounds = {{AudioId::None, Clip("none")},
                              {AudioId::NewClick, Clip("click")},
                              {AudioId::NewClick, Clip("second click")},
                              {AudioId::Win, nullptr},
                              {AudioId::Confetti, Clip("music", 60.f)}};
    // Eight notes in each direction, so positions from 8 upwards wrap around.
    for (int i = 0; i < 8; ++i) {
      service->ForwardSounds.push_back(Clip("up" + std::to_string(i)));
      service->BackwardsSounds.push_back(Clip("down" + std::to_string(i)));
    }
  }
  std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (const auto& r : engine::Audio::Silent()->Played()) names.push_back(r.clip);
    // Clears the record after copying the names, so the next call reports only what was played
    // since.
    engine::Audio::Silent()->ClearRecord();
    return names;
  }
  using Names = std::vector<std::string>;

  engine::testing::HeadlessApp app;
  AudioService* service = nullptr;
};

TEST_F(AudioServiceTest, SoundsPlayFromTheTableWhileSoundIsOn) {
  EXPECT_TRUE(service->SoundEnabled());
  service->PlaySound(AudioId::NewClick);
  service->PlaySound(AudioId::NewClick);  // one-shots overlap
  service->PlaySound(AudioId::None);      // never, even with a row for 0
  service->PlaySound(AudioId::Win);       // a row without a clip
  service->PlaySound(AudioId::Coins1);    // no row
  // Five requests leave two plays, both from the first NewClick row.
  EXPECT_EQ(Played(), (Names{"click", "click"}));
  EXPECT_EQ(service->GetAudioItem(AudioId::Coins1).Clip, nullptr);

  service->IsSoundEnabled(false);
  service->PlaySound(AudioId::NewClick);
  service->PlayLetterSound(1, true);
  EXPECT_TRUE(Played().empty());
}

TEST_F(AudioServiceTest, MusicLoopsUntilStoppedAndASwitchChangeStopsIt) {
  service->PlayMusic(AudioId::Confetti);
  ASSERT_TRUE(service->MusicSource()->isPlaying());
  EXPECT_TRUE(service->MusicSource()->loop);
  service->IsMusicEnabled(false);
  EXPECT_FALSE(service->MusicSource()->isPlaying());
  // With the switch off this request is ignored, and it is not kept for later: switching on again
  // below does not start it.
  service->PlayMusic(AudioId::Confetti);
  EXPECT_FALSE(service->MusicSource()->isPlaying());
  service->IsMusicEnabled(true);
  EXPECT_FALSE(service->MusicSource()->isPlaying());  // only the next PlayMusic starts it again
  service->PlayMusic(AudioId::Confetti);
  EXPECT_TRUE(service->MusicSource()->isPlaying());
  service->StopMusic();
  EXPECT_FALSE(service->MusicSource()->isPlaying());
}

TEST_F(AudioServiceTest, SwitchesComeFromStorage) {
  LS::Set(SKe::IsSoundEnabled, false);
  LS::Set(SKe::IsMusicEnabled, false);
  // Awake has already read the old values, so storage is read again explicitly.
  service->Initialize();
  EXPECT_FALSE(service->SoundEnabled());
  EXPECT_FALSE(service->MusicEnabled());
}

TEST_F(AudioServiceTest, LetterNotesRiseAndFallByPosition) {
  // Positions are taken modulo 8: 9 gives note 1, 7 stays the last note, and 16 comes back to note
  // 0. Negative positions play nothing in either direction.
  const struct {
    int value;
    bool forward;
    Names played;
  } cases[] = {{0, true, {"up0"}}, {9, true, {"up1"}}, {7, false, {"down7"}}, {16, false, {"down0"}},
               {-1, true, {}}, {-9, false, {}}};
  for (const auto& c : cases) {
    service->PlayLetterSound(c.value, c.forward);
    EXPECT_EQ(Played(), c.played) << c.value;
  }
  // An empty list must return early, since the modulo would otherwise divide by zero.
  service->ForwardSounds.clear();
  service->PlayLetterSound(3, true);  // no notes: nothing, no fault
  EXPECT_TRUE(Played().empty());
}

TEST_F(AudioServiceTest, PauseCutsTheOneShotsButNotTheMusic) {
  service->PlayMusic(AudioId::Confetti);
  service->PlaySound(AudioId::NewClick);
  service->ExitApplication();
  // Playing lists what still sounds, unlike the record of everything started, so the stopped click
  // is absent and the music remains.
  EXPECT_EQ(engine::Audio::Silent()->Playing(), (Names{"music"}));
}

}  // namespace
