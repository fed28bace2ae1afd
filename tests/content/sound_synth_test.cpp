#include "content/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace Ostrel::Kv::SoundSynth {
namespace {

float Peak(const std::vector<float>& s) {
  float m = 0.0f;
  for (float x : s) m = std::max(m, std::abs(x));
  return m;
}

TEST(SoundSynthTest, EveryClipIsAudibleBoundedDistinctAndEndsQuietly) {
  const std::vector<Platform::AudioClip> clips = Synthesise();
  ASSERT_EQ(clips.size(), kClipNames.size());
  std::set<std::vector<float>> distinct;
  for (size_t i = 0; i < clips.size(); ++i) {
    const Platform::AudioClip& c = clips[i];
    SCOPED_TRACE(c.Name());
    EXPECT_EQ(c.Name(), kClipNames[i]);
    EXPECT_EQ(c.SampleRate(), kSampleRate);
    const float peak = Peak(c.Samples());
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 1.0f);
    for (float x : c.Samples()) ASSERT_TRUE(std::isfinite(x));
    if (c.Name() != "music") {
      EXPECT_LT(c.Duration(), 1.5f) << "effects are short";
      EXPECT_LT(std::abs(c.Samples().back()), 0.01f) << "ends without a click";
    }
    distinct.insert(c.Samples());
  }
  EXPECT_EQ(distinct.size(), clips.size());
}

TEST(SoundSynthTest, SameSoundsEveryTimeAndMusicLoopsWithoutAJump) {
  const std::vector<Platform::AudioClip> a = Synthesise();
  const std::vector<Platform::AudioClip> b = Synthesise();
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Samples(), b[i].Samples()) << a[i].Name();

  const auto& music = a.back().Samples();
  ASSERT_EQ(a.back().Name(), "music");
  EXPECT_GT(a.back().Duration(), 4.0f);
  // The step across the loop point is no bigger than the steps inside the track.
  float largestStep = 0.0f;
  for (size_t i = 1; i < music.size(); ++i)
    largestStep = std::max(largestStep, std::abs(music[i] - music[i - 1]));
  EXPECT_LE(std::abs(music.front() - music.back()), largestStep);
}

}  // namespace
}  // namespace Ostrel::Kv::SoundSynth
