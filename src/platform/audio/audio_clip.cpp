/*
 * Builds and checks sound clips, and keeps the registered ones in a list searched by name. Each
 * registered clip has its own heap allocation, so pointers from Find and Register stay valid while
 * the list grows. Scene fields resolve clip names through the same list.
 */
#include "platform/audio/audio_clip.h"

#include <memory>
#include <stdexcept>

#include "platform/core/fail.h"

namespace Ostrel::Platform {
namespace {

uint64_t NextClipId() {
  static uint64_t next = 0;
  return ++next;
}

std::vector<std::unique_ptr<AudioClip>>& Registry() {
  static std::vector<std::unique_ptr<AudioClip>> clips;
  return clips;
}

}  // namespace

// The frame count is computed before the checks in the body run, so it guards against zero
// channels itself. Six stereo samples make 3 frames.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)),
      frames_(channels > 0 ? samples_.size() / static_cast<size_t>(channels) : 0),
      id_(NextClipId()) {
  if (sampleRate_ <= 0)
    Fail(std::invalid_argument("audio clip '" + name_ + "': sample rate must be positive"));
  if (channels_ != 1 && channels_ != 2)
    Fail(std::invalid_argument("audio clip '" + name_ + "': only mono or stereo is supported"));
  if (samples_.size() % static_cast<size_t>(channels_) != 0)
    Fail(std::invalid_argument("audio clip '" + name_ + "': stereo samples come in pairs"));
}

AudioClip AudioClip::LengthOnly(std::string name, int sampleRate, int channels, size_t frames) {
  // An empty sample list passes the whole-frame check, while the rate and channel checks still
  // apply; the real length is set afterwards.
  AudioClip clip(std::move(name), sampleRate, channels, {});
  clip.frames_ = frames;
  return clip;
}

AudioClip AudioClip::FromInt16(std::string name, int sampleRate, int channels,
                               std::span<const int16_t> samples) {
  std::vector<float> f(samples.size());
  // Dividing by 32768 maps -32768 to exactly -1 and 16384 to 0.5, while 32767 stays just below 1.
  for (size_t i = 0; i < samples.size(); ++i) f[i] = static_cast<float>(samples[i]) / 32768.0f;
  return AudioClip(std::move(name), sampleRate, channels, std::move(f));
}

namespace AudioClips {

const AudioClip& Register(AudioClip clip) {
  // A match is assigned over in place, so existing pointers see the new samples and the new id.
  for (auto& c : Registry())
    if (c->Name() == clip.Name()) {
      *c = std::move(clip);
      return *c;
    }
  Registry().push_back(std::make_unique<AudioClip>(std::move(clip)));
  return *Registry().back();
}

const AudioClip* Find(std::string_view name) {
  for (const auto& c : Registry())
    if (c->Name() == name) return c.get();
  return nullptr;
}

}  // namespace AudioClips

void FieldCodec<const AudioClip*>::Read(const AudioClip*& out, const SceneValue& j,
                                        FieldReader& r) {
  if (j.IsNull()) {
    out = nullptr;
    return;
  }
  if (!j.IsString()) r.Fail("expected an audio clip name");
  const std::string name = j.String();
  out = AudioClips::Find(name);
  if (!out)
    r.Fail("no audio clip named '" + name + "'; clips must be registered before the scene loads");
}

}  // namespace Ostrel::Platform
