/*
 * Checks the silent backend's two limits: the bounded record of plays and the reuse of voice
 * slots.
 */
#include "platform/audio/audio_silent_backend.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"

namespace Ostrel::Platform {
namespace {

TEST(SilentAudioBackendTest, RecordKeepsTheLatestPlaysWithinItsCapacity) {
  SilentAudioBackend backend;
  const AudioClip a("a", 8000, 1, {0.0f});
  const AudioClip b("b", 8000, 1, {0.0f});
  // Only the final play uses b, so finding it last shows that old entries are dropped, not new
  // ones. The size may fall as low as half the capacity.
  const size_t total = SilentAudioBackend::kRecordCapacity + 10;
  for (size_t i = 0; i < total; ++i) backend.Play(i + 1 == total ? b : a, nullptr, 1.0f, false);
  EXPECT_LE(backend.Plays().size(), SilentAudioBackend::kRecordCapacity);
  EXPECT_GE(backend.Plays().size(), SilentAudioBackend::kRecordCapacity / 2);
  EXPECT_EQ(backend.Plays().back().clip, "b");
  EXPECT_EQ(backend.CountOf("b"), 1u);
}

TEST(SilentAudioBackendTest, StaleVoicesMatchNothing) {
  SilentAudioBackend backend;
  const AudioClip loop("loop", 8000, 1, {0.0f});
  const Voice first = backend.Play(loop, nullptr, 0.5f, true);
  const Voice oneShot = backend.Play(loop, nullptr, 0.5f, false);
  // Only looping plays can be looked up later; an empty result means the handle matches no live
  // voice.
  EXPECT_FALSE(backend.VolumeOf(oneShot));
  // Reusing every slot leaves the first handle pointing at a slot that now holds another voice.
  for (int i = 0; i < SilentAudioBackend::kVoiceSlots; ++i) backend.Play(loop, nullptr, 0.1f, true);
  EXPECT_FALSE(backend.VolumeOf(first));
  // Both calls use the stale handle and must leave the slot's new holder alone: the voice checked
  // below still plays at 0.1, not 0.9.
  backend.SetVolume(first, 0.9f);
  backend.Stop(first);
  const Voice reused = backend.Plays().back().voice;
  EXPECT_EQ(backend.VolumeOf(reused), 0.1f);
  EXPECT_FALSE(backend.VolumeOf(Voice{}));
}

}  // namespace
}  // namespace Ostrel::Platform
