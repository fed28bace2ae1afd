// A sound player on a node. PlayOneShot overlaps whatever the source is already playing; Play
// and Stop drive the source's own clip (music: looping, started on enable with playOnAwake).
// The volume (0..1) applies to what the source plays from then on, and to its own clip while
// that plays. A disabled or inactive source plays nothing.
#pragma once

#include "platform/audio/audio_backend.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

class AudioClip;

class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  // A copy starts silent: the original's playing voice stays the original's.
  AudioSource(const AudioSource& other);

  const AudioClip* clip = nullptr;
  bool loop = false;
  bool playOnAwake = false;

  static void Describe(FieldList<AudioSource>& f);

  float Volume() const;
  void SetVolume(float volume);

  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);
  void Play();
  void Stop();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float volume_ = 1.0f;
  Voice voice_;
};

}  // namespace Ostrel::Platform
