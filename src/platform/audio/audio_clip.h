// A named PCM sound: mono or stereo float samples at a sample rate, kept in a process-wide
// registry so scene files can name clips. The game's clips are synthesised at start-up and
// registered before any scene loads. A registered clip stays at the same address for the life
// of the process; registering the same name again replaces its samples in place. A clip may
// also carry only its length: where nothing is heard (the silent backend), that is all it needs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

class AudioClip {
 public:
  // samples are interleaved frames; throws std::invalid_argument for a rate <= 0, a channel
  // count other than 1 or 2, or a sample count that is not a whole number of frames.
  AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
  static AudioClip FromInt16(std::string name, int sampleRate, int channels,
                             std::span<const int16_t> samples);
  // A clip of that many frames without its samples (Samples() is empty).
  static AudioClip LengthOnly(std::string name, int sampleRate, int channels, size_t frames);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  const std::vector<float>& Samples() const { return samples_; }
  size_t FrameCount() const { return frames_; }
  float Duration() const { return static_cast<float>(FrameCount()) / sampleRate_; }
  // Unique per constructed clip, so a backend's converted copy can tell it is stale after the
  // registry replaced the samples of a clip at the same address.
  uint64_t Id() const { return id_; }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  std::vector<float> samples_;
  size_t frames_;
  uint64_t id_;
};

namespace AudioClips {
const AudioClip& Register(AudioClip clip);
const AudioClip* Find(std::string_view name);  // nullptr when unknown
}  // namespace AudioClips

template <>
struct FieldCodec<const AudioClip*> {
  // A registered clip name, or null.
  static void Read(const AudioClip*& out, const SceneValue& j, FieldReader& r);
};

}  // namespace Ostrel::Platform
