/*
 * Runs two clocks per effect: time_ wraps at the duration for playback, while age_ keeps growing
 * so EmissionCount can give a running total. Play resets both and takes a new id from a counter
 * shared by all effects. The total is computed afresh from age_ and the current settings, so a
 * caller subtracts what it has already emitted.
 */
#include "platform/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"

namespace Ostrel::Platform {
namespace {
std::uint64_t lastPlayId = 0;
}  // namespace

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0.0f;
  age_ = 0.0f;
  // Incrementing first makes the first id 1, which leaves 0 to mean never played.
  playId_ = ++lastPlayId;
}

void ParticleSystem::Stop() {
  playing_ = false;
}

void ParticleSystem::OnActivate() {
  if (autoPlay_) Play();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  const float dt = Time::DeltaTime();  // one clock lookup: hundreds of effects run each frame
  time_ += dt;
  age_ += dt;
  if (time_ < duration_) return;
  if (loop_ && duration_ > 0.0f)
    time_ = std::fmod(time_, duration_);
  else
    playing_ = false;
}

int ParticleSystem::EmissionCount() const {
  if (playId_ == 0) return 0;
  const bool looping = loop_ && duration_ > 0.0f;
  // The last step can carry age_ past the duration; a non-looping effect is capped so that
  // overshoot emits nothing extra.
  const float emitting = looping ? age_ : std::min(age_, std::max(duration_, 0.0f));
  // With burst 5, rate 10, duration 2 and age 5, a looping effect has begun three loops and is due
  // 15 + 50 = 65; without looping it is due 5 + 20 = 25.
  const int bursts = looping ? 1 + static_cast<int>(age_ / duration_) : 1;
  const float fromRate = std::max(rate, 0.0f) * emitting;
  return std::max(burst, 0) * bursts + static_cast<int>(fromRate);
}

void ParticleSystem::Describe(FieldList<ParticleSystem>& f) {
  f.Field("duration", &ParticleSystem::duration_)
      .Field("loop", &ParticleSystem::loop_)
      .Field("autoPlay", &ParticleSystem::autoPlay_)
      .Count("burst", &ParticleSystem::burst, kMaxBurst)
      .Field("rate", &ParticleSystem::rate)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Field("speed", &ParticleSystem::speed)
      .Field("direction", &ParticleSystem::direction)
      .Field("spread", &ParticleSystem::spread)
      .Field("offset", &ParticleSystem::offset)
      .Field("radius", &ParticleSystem::radius)
      .Field("size", &ParticleSystem::size)
      .Field("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Field("colorOverLife", &ParticleSystem::colorOverLife)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("drag", &ParticleSystem::drag)
      .Field("additive", &ParticleSystem::additive)
      .Field("sparkle", &ParticleSystem::sparkle)
      .Field("follow", &ParticleSystem::follow);
}

}  // namespace Ostrel::Platform
