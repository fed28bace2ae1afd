// A particle effect's playback clock. Play() restarts emission from the start; a non-looping
// effect stops by itself after its duration; with playOnAwake an effect plays each time its node
// becomes active (so a pooled effect replays when handed out). The clock runs on scaled frame
// time while the node is active. Drawing the particles is the renderer's business.
#pragma once

#include "platform/component.h"
#include "platform/type_registry.h"

namespace Ostrel::Platform {

class ParticleSystem : public Behaviour {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem&) = default;

  void Play();  // from the start, even when already playing
  void Stop();
  bool IsPlaying() const { return playing_; }
  float Duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool PlayOnAwake() const { return playOnAwake_; }
  // Seconds since the last Play (wraps at the duration when looping).
  float PlaybackTime() const { return time_; }

  void OnEnable() override;
  void Update() override;

  static void Describe(FieldList<ParticleSystem>& f);

 private:
  float duration_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  float time_ = 0.0f;
};

}  // namespace Ostrel::Platform
