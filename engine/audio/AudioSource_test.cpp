/*
 * Plays one-shots and a looping clip from two sources on one object, then checks the silent
 * backend's record and its list of running voices as time advances. No sound device is needed.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/audio/TestClips_test.h"

namespace engine {
namespace {

using testclips::Ogg;
using testclips::Wav;

TEST(AudioSource, SilentBackendRecordsOneShotsAndTheMusicLoop) {
    testing::HeadlessApp app;
    // A fresh backend starts with an empty record, so the counts and indexes below hold.
    Audio::UseSilent();
    SilentAudioBackend* silent = Audio::Silent();
    ASSERT_NE(silent, nullptr);
    auto click = AudioClip::FromBytes("click", Wav(0.25f));
    auto music = AudioClip::FromBytes("music", Ogg(44100, 44100 * 3));

    GameObject* object = GameObject::Create("Audio");
    auto* sounds = object->AddComponent<AudioSource>();
    auto* musicSource = object->AddComponent<AudioSource>();
    musicSource->loop = true;
    musicSource->clip = music;
    musicSource->Play();
    sounds->PlayOneShot(click);
    sounds->PlayOneShot(click, 0.5f);  // overlaps the first

    ASSERT_EQ(silent->Played().size(), 3u);
    EXPECT_EQ(silent->Played()[0].clip, "music");
    EXPECT_TRUE(silent->Played()[0].loop);
    EXPECT_EQ(silent->Played()[1].kind, AudioPlayKind::OneShot);
    // Source volume 1 times scale 0.5.
    EXPECT_FLOAT_EQ(silent->Played()[2].volume, 0.5f);
    // Voices are listed in starting order, and the same clip appears once per voice.
    EXPECT_EQ(silent->Playing(), (std::vector<std::string>{"music", "click", "click"}));
    EXPECT_TRUE(musicSource->isPlaying());
    EXPECT_FALSE(sounds->isPlaying());  // one-shots are not the main voice

    app.AdvanceTime(1.0f);  // the clicks end, the music loops on
    EXPECT_EQ(silent->Playing(), (std::vector<std::string>{"music"}));
    // Eleven seconds in all, well past the 3-second clip, so only looping can keep it playing.
    app.AdvanceTime(10.0f);
    EXPECT_TRUE(musicSource->isPlaying());

    sounds->PlayOneShot(click);
    sounds->Stop();  // cuts its one-shots, leaves the other source alone
    EXPECT_EQ(silent->Playing(), (std::vector<std::string>{"music"}));
    // Both sources sit on this object, but only the music still has a voice to stop.
    object->SetActive(false);  // disabling stops the music
    EXPECT_TRUE(silent->Playing().empty());
    EXPECT_FALSE(musicSource->isPlaying());
}

}  // namespace
}  // namespace engine
