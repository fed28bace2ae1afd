/*
 * Plays clips through whichever backend is current, keeping a voice handle only for the source's
 * own clip. One-shots discard theirs, so later volume changes and Stop do not reach them.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"

namespace Ostrel::Platform {

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      volume_(other.volume_) {}

void AudioSource::Describe(FieldList<AudioSource>& f) {
  f.Field("volume", &AudioSource::volume_)
      .Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake);
}

// Scene files may hold any number; the source plays within 0..1.
float AudioSource::Volume() const {
  return std::clamp(volume_, 0.0f, 1.0f);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (voice_) Audio::Backend().SetVolume(voice_, volume_);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  // The two factors multiply: a volume of 0.5 with a scale of 0.5 plays at 0.25.
  Audio::Backend().Play(*oneShot, this, Volume() * std::clamp(volumeScale, 0.0f, 1.0f), false);
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  // Without this, the new handle would replace the old one and a looping sound could no longer be
  // stopped from here.
  Stop();
  voice_ = Audio::Backend().Play(*clip, this, Volume(), loop);
}

void AudioSource::Stop() {
  if (voice_) Audio::Backend().Stop(voice_);
  voice_ = {};
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace Ostrel::Platform
