#include "content/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

namespace Ostrel::Kv::SoundSynth {
namespace {

float Peak(const std::vector<float>& s) {
  float m = 0.0f;
  for (float x : s) m = std::max(m, std::abs(x));
  return m;
}

// RMS of the loudest 100 ms: how loud a one-shot sounds next to another.
float Loudness(const std::vector<float>& s) {
  const size_t window = std::min(s.size(), static_cast<size_t>(kSampleRate / 10));
  double sum = 0.0;
  double loudest = 0.0;
  for (size_t i = 0; i < s.size(); ++i) {
    sum += s[i] * s[i];
    if (i >= window) sum -= s[i - window] * s[i - window];
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(std::sqrt(loudest / window));
}

TEST(SoundSynthTest, EveryClipIsAudibleUnclippedDistinctAndEndsQuietly) {
  const std::vector<Platform::AudioClip> clips = Synthesise();
  ASSERT_EQ(clips.size(), kClipNames.size());
  std::set<std::vector<float>> distinct;
  for (size_t i = 0; i < clips.size(); ++i) {
    const Platform::AudioClip& c = clips[i];
    SCOPED_TRACE(c.Name());
    EXPECT_EQ(c.Name(), kClipNames[i]);
    EXPECT_EQ(c.SampleRate(), kSampleRate);
    const float peak = Peak(c.Samples());
    EXPECT_GT(peak, 0.1f);
    EXPECT_LT(peak, 0.99f) << "headroom: no sample at full scale";
    for (float x : c.Samples()) ASSERT_TRUE(std::isfinite(x));
    if (c.Name() != "music") {
      EXPECT_LT(c.Duration(), 1.5f) << "effects are short";
      EXPECT_LT(std::abs(c.Samples().back()), 0.01f) << "ends without a click";
    }
    distinct.insert(c.Samples());
  }
  EXPECT_EQ(distinct.size(), clips.size());
}

TEST(SoundSynthTest, FrequentSoundsSitBelowRareOnesAndTheClickIsShort) {
  std::map<std::string, const Platform::AudioClip*> byName;
  const std::vector<Platform::AudioClip> clips = Synthesise();
  for (const Platform::AudioClip& c : clips) byName[c.Name()] = &c;
  const float gun = Loudness(byName.at("gunNormal")->Samples());
  for (const char* rare : {"explosionRocket", "box", "spawn", "turretAppear", "userDead"})
    EXPECT_LT(gun, Loudness(byName.at(rare)->Samples())) << rare;
  EXPECT_LT(byName.at("button")->Duration(), 0.1f);
  EXPECT_LT(byName.at("gunNormal")->Duration(), 0.25f) << "a dry shot, no long tail";
}

TEST(SoundSynthTest, SameSoundsEveryTimeAndMusicLoopsWithoutAJump) {
  const std::vector<Platform::AudioClip> a = Synthesise();
  const std::vector<Platform::AudioClip> b = Synthesise();
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].Samples(), b[i].Samples()) << a[i].Name();

  ASSERT_EQ(a.back().Name(), "music");
  const std::vector<float>& m = a.back().Samples();
  EXPECT_GT(a.back().Duration(), 8.0f);
  // Played on repeat, the last sample runs into the first. Notes start from silence, so the
  // first sample holds only what rang on past the end; the join must step no more than the
  // track moves in its last 5 ms, or a cut-off note clicks at every repeat.
  const size_t n = m.size();
  std::vector<float> steps;
  for (size_t i = n - kSampleRate / 200; i < n; ++i) steps.push_back(std::abs(m[i] - m[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
  EXPECT_LE(std::abs(m[0] - m[n - 1]), 2.0f * steps[steps.size() / 2]);
}

// A clip that starts or stops away from zero clicks, and one whose samples do not average out to
// zero carries a DC offset that eats headroom and thumps when it starts.
TEST(SoundSynthTest, EveryClipStartsAndEndsAtZeroAndAveragesToZero) {
  for (const Platform::AudioClip& c : Synthesise()) {
    SCOPED_TRACE(c.Name());
    const std::vector<float>& s = c.Samples();
    ASSERT_FALSE(s.empty());
    EXPECT_LT(std::abs(s.front()), 0.01f);
    EXPECT_LT(std::abs(s.back()), 0.01f);
    double sum = 0.0;
    for (float x : s) sum += x;
    EXPECT_LT(std::abs(sum / static_cast<double>(s.size())), 0.003) << "DC offset";
  }
}

// The body's thud in "userDead" comes in at 0.45 s on an oscillator that has been running: it
// must fade in rather than start mid-wave.
TEST(SoundSynthTest, UserDeadThudStartsWithoutAClick) {
  for (const Platform::AudioClip& c : Synthesise()) {
    if (c.Name() != "userDead") continue;
    const std::vector<float>& s = c.Samples();
    float largest = 0.0f;
    for (size_t i = kSampleRate * 44 / 100; i < kSampleRate * 47 / 100; ++i)
      largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    EXPECT_LT(largest, 0.05f);
    return;
  }
  FAIL() << "no userDead clip";
}

}  // namespace
}  // namespace Ostrel::Kv::SoundSynth
