// A particle effect: its playback clock and how it emits. Play() restarts emission from the
// start; a non-looping effect stops by itself after its duration; with autoPlay an effect
// plays each time its node becomes active (so a pooled effect replays when handed out). The clock
// runs on scaled frame time while the node is active. The emission fields only describe the
// particles; simulating and drawing them is the renderer's business, so effects never touch the
// game's random sequence and headless runs pay nothing for them.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {

// More than the whole particle pool holds: a bigger burst only costs time.
inline constexpr int kMaxBurst = 10000;

// What each particle of an effect looks like and how it moves. Ranges are [min, max]; sizes,
// speeds and the spawn radius scale with the node.
struct ParticleEmission {
  int burst = 12;     // particles at the start of each play (and of each loop)
  float rate = 0.0f;  // particles per second while playing
  glm::vec2 lifetime{0.4f, 0.8f};
  glm::vec2 speed{1.0f, 3.0f};
  glm::vec3 direction{0.0f, 1.0f, 0.0f};        // in the node's space
  float spread = 30.0f;                         // degrees off the direction; 180 is every way
  glm::vec3 offset{0.0f};                       // where particles start, in the node's space
  float radius = 0.0f;                          // of the ball around it they start in
  glm::vec2 size{0.3f, 0.5f};                   // start size
  std::vector<float> sizeOverLife{1.0f, 0.0f};  // factors, evenly spaced over the life
  std::vector<Color> colorOverLife{{1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
  float gravity = 0.0f;  // units/s² downwards; negative rises
  float drag = 0.0f;     // fraction of speed lost per second
  bool additive = true;  // glows; otherwise blended (smoke)
  bool sparkle = false;  // a four-pointed star instead of a soft dot
  bool follow = false;   // particles move along with the node (effects worn by a unit)
};

// The emission settings are the effect's own scene fields, hence the second base.
class ParticleSystem final : public Script, public ParticleEmission {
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
  bool AutoPlay() const { return autoPlay_; }
  // Seconds since the last Play (wraps at the duration when looping).
  float PlaybackTime() const { return time_; }

  const ParticleEmission& Emission() const { return *this; }
  ParticleEmission& Emission() { return *this; }
  // Particles due since the last Play: the bursts plus the rate over the time played.
  int EmissionCount() const;
  // Unique to each Play of any effect (0: never played), so a drawer can tell a replay of a
  // pooled effect from the play it already emitted for.
  std::uint64_t PlayId() const { return playId_; }

  void OnActivate() override;
  void Update() override;

  static void Describe(FieldList<ParticleSystem>& f);

 private:
  float duration_ = 1.0f;
  bool loop_ = false;
  bool autoPlay_ = true;
  bool playing_ = false;
  float time_ = 0.0f;
  float age_ = 0.0f;  // like time_, but never wraps
  std::uint64_t playId_ = 0;
};

}  // namespace Ostrel::Platform
