/*
 * Stands in for a real output by logging plays and tracking looping voices in a small ring of
 * slots. A voice counts as playing only while its slot still holds its generation, and SetVolume,
 * Stop and VolumeOf all test that through SlotOf.
 */
#include "platform/audio/audio_silent_backend.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/core/time.h"

namespace Ostrel::Platform {

SilentAudioBackend::SilentAudioBackend() {
  plays_.reserve(kRecordCapacity);
}

Voice SilentAudioBackend::Play(const AudioClip& clip, const AudioSource* source, float volume,
                               bool loop) {
  // At 1024 records the oldest 512 go in one erase, so the shift is paid once per 512 plays.
  if (plays_.size() == kRecordCapacity)
    plays_.erase(plays_.begin(), plays_.begin() + kRecordCapacity / 2);
  PlayRecord& r = plays_.emplace_back();
  r.clip.assign(clip.Name());
  r.source = source;
  r.volume = volume;
  r.loop = loop;
  r.time = Time::SceneTime();
  r.frame = Time::FrameCount();
  // A one-shot gets slot -1, which SlotOf rejects.
  r.voice = {loop ? nextSlot_ : -1, NextVoiceGeneration()};
  if (loop) {
    slots_[static_cast<size_t>(nextSlot_)] = {r.voice.generation, volume};
    // The ninth loop reuses the first slot, and the voice that held it then reads as stopped.
    nextSlot_ = (nextSlot_ + 1) % kVoiceSlots;
  }
  return r.voice;
}

int SilentAudioBackend::SlotOf(Voice voice) const {
  if (!voice || voice.slot < 0 || voice.slot >= kVoiceSlots) return -1;
  return slots_[static_cast<size_t>(voice.slot)].generation == voice.generation ? voice.slot : -1;
}

void SilentAudioBackend::SetVolume(Voice voice, float volume) {
  if (const int i = SlotOf(voice); i >= 0) slots_[static_cast<size_t>(i)].volume = volume;
}

void SilentAudioBackend::Stop(Voice voice) {
  // An emptied slot has generation 0, which no valid voice carries.
  if (const int i = SlotOf(voice); i >= 0) slots_[static_cast<size_t>(i)] = {};
}

std::optional<float> SilentAudioBackend::VolumeOf(Voice voice) const {
  const int i = SlotOf(voice);
  if (i < 0) return std::nullopt;
  return slots_[static_cast<size_t>(i)].volume;
}

size_t SilentAudioBackend::CountOf(std::string_view clip) const {
  return static_cast<size_t>(std::count_if(plays_.begin(), plays_.end(),
                                           [&](const PlayRecord& r) { return r.clip == clip; }));
}

void SilentAudioBackend::Clear() {
  plays_.clear();
  slots_ = {};
  nextSlot_ = 0;
}

}  // namespace Ostrel::Platform
