/*
 * Advances a playback clock by the frame's delta time and wraps or stops it at the duration.
 */
#include "platform/particle_system.h"

#include <cmath>

#include "platform/time.h"

namespace Ostrel::Platform {

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0.0f;
}

void ParticleSystem::Stop() {
  playing_ = false;
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) Play();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::DeltaTime();
  if (time_ < duration_) return;
  // The overshoot is kept: with duration 1, a time of 1.25 continues at 0.25. Zero duration ends
  // playback even when looping, since fmod by zero gives NaN.
  if (loop_ && duration_ > 0.0f)
    time_ = std::fmod(time_, duration_);
  else
    playing_ = false;
}

void ParticleSystem::Describe(FieldList<ParticleSystem>& f) {
  f.Field("duration", &ParticleSystem::duration_)
      .Field("loop", &ParticleSystem::loop_)
      .Field("playOnAwake", &ParticleSystem::playOnAwake_);
}

}  // namespace Ostrel::Platform
