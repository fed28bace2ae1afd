// The audio output of headless runs and machines without a sound device: plays nothing and
// records every play with the scene time and frame, so tests can tell what sounded and how
// loud. The record keeps the latest plays within a fixed capacity, so long headless runs do not
// grow without bound and steady-state plays do not allocate.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace Ostrel::Platform {

struct PlayRecord {
  std::string clip;
  const AudioSource* source = nullptr;  // identity only; the source may be gone
  float volume = 0.0f;
  bool loop = false;
  float time = 0.0f;  // seconds since the scene loaded
  int64_t frame = 0;
  Voice voice;
};

class SilentAudioBackend : public AudioBackend {
 public:
  static constexpr size_t kRecordCapacity = 1024;
  static constexpr int kVoiceSlots = 8;

  SilentAudioBackend();

  Voice Play(const AudioClip& clip, const AudioSource* source, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;

  // Oldest first; when the capacity is reached the older half is dropped.
  const std::vector<PlayRecord>& Plays() const { return plays_; }
  size_t CountOf(std::string_view clip) const;
  void Clear();
  // Volume of a voice that is still playing; looping voices play until stopped, one-shots are
  // over at once.
  std::optional<float> VolumeOf(Voice voice) const;

 private:
  struct Slot {
    uint32_t generation = 0;
    float volume = 0.0f;
  };
  int SlotOf(Voice voice) const;  // -1 when the voice is not playing

  std::vector<PlayRecord> plays_;
  std::array<Slot, kVoiceSlots> slots_{};
  int nextSlot_ = 0;
};

}  // namespace Ostrel::Platform
