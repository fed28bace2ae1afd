/*
 * Checks what an AudioClip accepts, how it converts 16-bit samples, and how the clip registry
 * treats a repeated name.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Ostrel::Platform {
namespace {

TEST(AudioClipTest, RejectsMalformedPcm) {
  struct Case {
    int rate;
    int channels;
    size_t samples;
  };
  // The first, second and fourth cases break one rule each: a zero rate, three channels although 6
  // samples divide evenly, and 5 samples that leave half a stereo frame.
  for (const Case& c : {Case{0, 1, 4}, Case{44100, 3, 6}, Case{44100, 0, 0}, Case{44100, 2, 5}})
    EXPECT_THROW(AudioClip("bad", c.rate, c.channels, std::vector<float>(c.samples)),
                 std::invalid_argument)
        << c.rate << " Hz, " << c.channels << " ch, " << c.samples << " samples";
}

TEST(AudioClipTest, Int16SamplesBecomeUnitRangeFloats) {
  // Dividing by 32768 gives 0.5 for 16384 and exactly -1 for -32768, while 32767 stays just below
  // 1. Six samples in two channels make three frames.
  const int16_t pcm[] = {0, 16384, -32768, 32767, -16384, 0};
  const AudioClip clip = AudioClip::FromInt16("pcm", 22050, 2, pcm);
  EXPECT_EQ(clip.FrameCount(), 3u);
  EXPECT_FLOAT_EQ(clip.Samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip.Samples()[2], -1.0f);
  EXPECT_LT(clip.Samples()[3], 1.0f);
  EXPECT_FLOAT_EQ(clip.Duration(), 3.0f / 22050.0f);
}

TEST(AudioClipTest, RegisteringANameAgainReplacesInPlace) {
  const AudioClip& first = AudioClips::Register(AudioClip("clipTestTone", 8000, 1, {0.1f}));
  // Copied before the second Register, because first refers to the very clip that gets
  // overwritten.
  const uint64_t firstId = first.Id();
  const AudioClip& again = AudioClips::Register(AudioClip("clipTestTone", 8000, 1, {0.2f, 0.3f}));
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(AudioClips::Find("clipTestTone"), &first);
  EXPECT_EQ(first.FrameCount(), 2u);
  EXPECT_NE(first.Id(), firstId) << "a backend's converted copy must see the change";
  EXPECT_EQ(AudioClips::Find("clipTestToneX"), nullptr);
}

}  // namespace
}  // namespace Ostrel::Platform
