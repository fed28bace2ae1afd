/*
 * Plays clips on numbered voice slots that the page runs. Play has ClipId hand over samples the
 * page lacks, takes a slot from FreeSlot and returns a Voice made of that slot and a fresh
 * generation. SetVolume and Stop act only while Owns finds the same generation on the slot, so a
 * handle kept past its sound cannot touch the next sound there.
 */
#include "platform/backend/web/web_audio_backend.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/backend/web/web_imports.h"

namespace Ostrel::Platform {

std::unique_ptr<WebAudioBackend> WebAudioBackend::Open(std::string& error) {
  if (!web_audio_open()) {
    error = "this browser has no WebAudio";
    return nullptr;
  }
  return std::unique_ptr<WebAudioBackend>(new WebAudioBackend());
}

uint32_t WebAudioBackend::ClipId(const AudioClip& clip) {
  auto [id, added] = ids_.try_emplace(&clip, nextClipId_);
  if (added) ++nextClipId_;
  uint64_t& sent = sent_[&clip];
  // The id belongs to the clip's address, the samples to its Id(): new content at a known address
  // is sent again under the same page id.
  if (sent != clip.Id()) {
    web_audio_clip(id->second, clip.Samples().data(), static_cast<int32_t>(clip.FrameCount()),
                   clip.Channels(), clip.SampleRate());
    sent = clip.Id();
  }
  return id->second;
}

int WebAudioBackend::FreeSlot() {
  // Searches from the slot after the last one handed out and wraps: from 31 it tries 31, 0, 1 and
  // on to 30. With every slot sounding the answer is -1 and no voice is cut off.
  for (int i = 0; i < kSlots; ++i) {
    const int slot = (nextSlot_ + i) % kSlots;
    if (!web_audio_playing(slot)) {
      nextSlot_ = (slot + 1) % kSlots;
      return slot;
    }
  }
  return -1;
}

Voice WebAudioBackend::Play(const AudioClip& clip, const AudioSource*, float volume, bool loop) {
  // A one-shot asked for while the page is hidden would only sound on its return.
  if ((paused_ && !loop) || clip.FrameCount() == 0) return {};
  const uint32_t id = ClipId(clip);
  const int slot = FreeSlot();
  if (slot < 0 || !web_audio_play(slot, id, std::clamp(volume, 0.0f, 1.0f), loop ? 1 : 0))
    return {};
  const uint32_t generation = NextVoiceGeneration();
  generations_[static_cast<size_t>(slot)] = generation;
  return {slot, generation};
}

bool WebAudioBackend::Owns(Voice voice) const {
  return voice && voice.slot >= 0 && voice.slot < kSlots &&
         generations_[static_cast<size_t>(voice.slot)] == voice.generation &&
         web_audio_playing(voice.slot);
}

void WebAudioBackend::SetVolume(Voice voice, float volume) {
  if (Owns(voice)) web_audio_volume(voice.slot, std::clamp(volume, 0.0f, 1.0f));
}

void WebAudioBackend::Stop(Voice voice) {
  if (Owns(voice)) web_audio_stop(voice.slot);
}

void WebAudioBackend::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  web_audio_pause(paused ? 1 : 0);
}

}  // namespace Ostrel::Platform
