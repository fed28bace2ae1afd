/*
 * Turns static calls into one-shot playback on the sources of the current manager. The named Play
 * functions hand over pointers to members, which are resolved on the instance once it is known to
 * exist; four of them pass a throttle first. Volume takes a separate path: base levels recorded at
 * creation are multiplied by the saved factors whenever an Apply function runs.
 */
#include "services/audio_manager.h"

#include "platform/core/time.h"
#include "services/user_data.h"

namespace Ostrel::Kv {
namespace {

// The reset at creation covers ids 0 to 9. The map is static and outlives a scene, so an id of 10
// or more would keep its old time.
constexpr int kThrottleIds = 10;

// Keys into the shared throttle map. They must differ, or two sounds would block each other.
constexpr int kGunNormalId = 0;
constexpr int kGunRocketId = 1;
constexpr int kExplosionRocketId = 2;
constexpr int kUserDeadId = 3;
// Windows are in seconds: 0.1 lets through at most about ten gun sounds a second, 0.05 about
// twenty.
constexpr float kGunNormalWindow = 0.1f;
constexpr float kBurstWindow = 0.05f;

}  // namespace

void AudioManager::Describe(Platform::FieldList<AudioManager>& f) {
  f.Field("musicSource", &AudioManager::musicSource)
      .Field("soundSource", &AudioManager::soundSource)
      .Field("gunSource", &AudioManager::gunSource)
      .Field("gunNormalClip", &AudioManager::gunNormalClip)
      .Field("gunRocketClip", &AudioManager::gunRocketClip)
      .Field("grenadeThrowClip", &AudioManager::grenadeThrowClip)
      .Field("explosionRocketClip", &AudioManager::explosionRocketClip)
      .Field("boxClip", &AudioManager::boxClip)
      .Field("spawnClip", &AudioManager::spawnClip)
      .Field("debuffClip", &AudioManager::debuffClip)
      .Field("turretAppearClip", &AudioManager::turretAppearClip)
      .Field("spikeAppearClip", &AudioManager::spikeAppearClip)
      .Field("spikeAttackClip", &AudioManager::spikeAttackClip)
      .Field("userDeadClip", &AudioManager::userDeadClip)
      .Field("buttonClip", &AudioManager::buttonClip);
}

void AudioManager::OnCreate() {
  instance = this;
  // The old scene's clock is gone; its throttle times must not block this one.
  for (int id = 0; id < kThrottleIds; ++id) map[id] = 0.0f;
  // The volumes must be recorded before a factor is applied, or the scaled level would be taken as
  // the base.
  RecordBaseVolume(musicSource);
  RecordBaseVolume(soundSource);
  RecordBaseVolume(gunSource);
}

void AudioManager::OnDestroy() {
  // If a newer manager has already taken over, destroying the old one must not cut it off.
  if (instance == this) instance = nullptr;
}

void AudioManager::RecordBaseVolume(const AudioSource* source) {
  if (source) volumes[source] = source->Volume();
}

// Scales from the recorded base, not from the current volume, so repeated calls do not compound:
// base 0.8 with factor 0.5 gives 0.4 every time.
void AudioManager::ApplyFactor(AudioSource* source, float factor) const {
  if (!source) return;
  const auto it = volumes.find(source);
  if (it != volumes.end()) source->SetVolume(it->second * factor);
}

void AudioManager::ApplyMusicVolume() {
  if (instance) instance->ApplyFactor(instance->musicSource, UserData::Music());
}

void AudioManager::ApplySoundVolume() {
  if (!instance) return;
  // The two saved sound volumes are separate: Sound1 scales the general effects, Sound2 the gun
  // source.
  instance->ApplyFactor(instance->soundSource, UserData::Sound1());
  instance->ApplyFactor(instance->gunSource, UserData::Sound2());
}

void AudioManager::ApplyVolume() {
  ApplyMusicVolume();
  ApplySoundVolume();
}

void AudioManager::Play(const AudioClip* clip) {
  if (instance && instance->soundSource) instance->soundSource->PlayOneShot(clip);
}

bool AudioManager::Check(int id, float offset) {
  const float now = Platform::Time::SceneTime();
  // An id seen for the first time is inserted with time 0, so it may sound at once.
  float& next = map[id];
  // A refused call leaves the time as it is. With a window of 0.05, a sound at 2.00 blocks one at
  // 2.03, but one at 2.06 plays.
  if (next > now) return false;
  next = now + offset;
  return true;
}

// Taking members by pointer lets callers name a source and a clip without touching the instance,
// which may be null.
void AudioManager::PlayOn(AudioSource* AudioManager::*source,
                          const AudioClip* AudioManager::*clip) {
  if (instance && instance->*source) (instance->*source)->PlayOneShot(instance->*clip);
}

// The manager is checked first so that a call with nothing to play does not use up the window.
void AudioManager::PlayThrottled(int id, float window, AudioSource* AudioManager::*source,
                                 const AudioClip* AudioManager::*clip) {
  if (instance && Check(id, window)) PlayOn(source, clip);
}

void AudioManager::PlayGunNormal() {
  PlayThrottled(kGunNormalId, kGunNormalWindow, &AudioManager::gunSource,
                &AudioManager::gunNormalClip);
}
void AudioManager::PlayGunRocket() {
  // Rocket launches use the general source, so they follow Sound1 and not the gun volume.
  PlayThrottled(kGunRocketId, kBurstWindow, &AudioManager::soundSource,
                &AudioManager::gunRocketClip);
}
void AudioManager::PlayExplosionRocket() {
  PlayThrottled(kExplosionRocketId, kBurstWindow, &AudioManager::soundSource,
                &AudioManager::explosionRocketClip);
}
void AudioManager::PlayUserDead() {
  PlayThrottled(kUserDeadId, kBurstWindow, &AudioManager::soundSource, &AudioManager::userDeadClip);
}
void AudioManager::PlayGrenadeThrower() {
  PlayOn(&AudioManager::soundSource, &AudioManager::grenadeThrowClip);
}
void AudioManager::PlayBox() {
  PlayOn(&AudioManager::soundSource, &AudioManager::boxClip);
}
void AudioManager::PlaySpawn() {
  PlayOn(&AudioManager::soundSource, &AudioManager::spawnClip);
}
void AudioManager::PlayTurretAppear() {
  PlayOn(&AudioManager::soundSource, &AudioManager::turretAppearClip);
}
void AudioManager::PlaySpikeAppear() {
  PlayOn(&AudioManager::soundSource, &AudioManager::spikeAppearClip);
}
void AudioManager::PlaySpikeAttack() {
  PlayOn(&AudioManager::soundSource, &AudioManager::spikeAttackClip);
}
void AudioManager::PlayDebuff() {
  PlayOn(&AudioManager::soundSource, &AudioManager::debuffClip);
}
void AudioManager::PlayButtonClick() {
  PlayOn(&AudioManager::soundSource, &AudioManager::buttonClip);
}

}  // namespace Ostrel::Kv
