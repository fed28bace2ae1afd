// The game's sound effects: static one-shot operations that pick the clip and the source, and
// drop repeats of gunfire, rocket launches, explosions and soldier deaths that come too soon
// after the last one played. Also scales the music, sound and gun sources by the player's
// saved volumes. One per scene; the latest created is the one the static operations reach, and
// with no live manager they do nothing.
#pragma once

#include <unordered_map>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Kv {

class AudioManager : public Platform::Behaviour {
 public:
  using AudioSource = Platform::AudioSource;
  using AudioClip = Platform::AudioClip;

  static inline AudioManager* instance = nullptr;
  // Throttle id -> earliest scene time at which that id may sound again.
  static inline std::unordered_map<int, float> map;

  AudioSource* musicSource = nullptr;
  AudioSource* soundSource = nullptr;  // every effect but the single-shot gun
  AudioSource* gunSource = nullptr;

  const AudioClip* gunNormalClip = nullptr;
  const AudioClip* gunRocketClip = nullptr;
  const AudioClip* grenadeThrowClip = nullptr;
  const AudioClip* explosionRocketClip = nullptr;
  const AudioClip* boxClip = nullptr;
  const AudioClip* spawnClip = nullptr;
  const AudioClip* debuffClip = nullptr;
  const AudioClip* turretAppearClip = nullptr;
  const AudioClip* spikeAppearClip = nullptr;
  const AudioClip* spikeAttackClip = nullptr;
  const AudioClip* userDeadClip = nullptr;
  const AudioClip* buttonClip = nullptr;

  // Base volume of each source as configured in the scene.
  std::unordered_map<const AudioSource*, float> volumes;

  static void Describe(Platform::FieldList<AudioManager>& f);

  void Awake() override;
  void OnDestroy() override;

  static void ApplyMusicVolume();
  static void ApplySoundVolume();
  static void ApplyVolume();

  static void Play(const AudioClip* clip);
  // True when the id may sound now, and then blocks it for offset seconds of scene time.
  static bool Check(int id, float offset = 0.05f);

  static void PlayGunNormal();
  static void PlayGunRocket();
  static void PlayExplosionRocket();
  static void PlayUserDead();
  static void PlayGrenadeThrower();
  static void PlayBox();
  static void PlaySpawn();
  static void PlayTurretAppear();
  static void PlaySpikeAppear();
  static void PlaySpikeAttack();
  static void PlayDebuff();
  static void PlayButtonClick();

 private:
  void RecordBaseVolume(const AudioSource* source);
  void ApplyFactor(AudioSource* source, float factor) const;
  static void PlayOn(AudioSource* AudioManager::*source, const AudioClip* AudioManager::*clip);
  static void PlayThrottled(int id, float window, AudioSource* AudioManager::*source,
                            const AudioClip* AudioManager::*clip);
};

}  // namespace Ostrel::Kv
