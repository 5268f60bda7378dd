/*
 * Checks that FromBytes reads format, rate, channels and length from generated files, and that
 * unusable input yields no clip.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include "engine/audio/TestClips_test.h"

namespace engine {
namespace {

using testclips::Ogg;
using testclips::Wav;

TEST(AudioClip, ReadsTheLengthOfWavAndOggAndRefusesOtherBytes) {
    auto wav = AudioClip::FromBytes("tick", Wav(0.5f));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->format(), AudioFormat::Wav);
    EXPECT_FLOAT_EQ(wav->length(), 0.5f);
    EXPECT_EQ(wav->frequency(), 8000);
    // 132300 samples at 44100 Hz make 3 seconds.
    auto ogg = AudioClip::FromBytes("music", Ogg(44100, 44100 * 3));
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->format(), AudioFormat::Ogg);
    EXPECT_EQ(ogg->channels(), 2);
    EXPECT_FLOAT_EQ(ogg->length(), 3.0f);
    // Carries neither a RIFF nor an OggS tag, so no reader runs.
    EXPECT_FALSE(AudioClip::FromBytes("junk", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_FALSE(AudioClip::Load("Sounds/no such clip"));
}

}  // namespace
}  // namespace engine
