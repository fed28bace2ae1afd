/*
 * Plays clips through SDL_mixer channels, feeding it samples already converted to the format the
 * device really opened with. Play gets the clip's cached chunk, claims an idle channel and returns
 * a Voice made of the channel and a generation number. Later calls on that Voice take effect only
 * while the channel still plays that same sound.
 */
#include "platform/backend/sdl/audio_mixer_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/backend/sdl/audio_alsa_quiet.h"

namespace Ostrel::Platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_AUDIO | SDL_INIT_EVENTS;
constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;

// Clamps first, then scales to the mixer's 0 to 128 range, so 0.5 gives 64. A negative value must
// not get through, since Mix_Volume takes it as a query and sets nothing.
int MixerVolume(float volume) {
  return static_cast<int>(std::lrint(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Has to follow the subsystem start, which is what loads ALSA, and precede the device open,
  // whose errors it silences.
  Audio::QuietAlsaErrors();
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // The device may have opened with another spec than the one requested, and ChunkFor converts to
  // this one.
  Mix_QuerySpec(&frequency, &format, &channels);
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(frequency, format, channels));
  // The watch holds a raw pointer to the backend, so the destructor removes it before anything
  // else.
  SDL_AddEventWatch(&MixerAudioBackend::WatchEvents, backend.get());
  return backend;
}

MixerAudioBackend::MixerAudioBackend(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), deviceChannels_(channels) {}

MixerAudioBackend::~MixerAudioBackend() {
  SDL_DelEventWatch(&MixerAudioBackend::WatchEvents, this);
  // Channels read straight from the pcm buffers, so they stop before the chunks and then the
  // buffers go.
  Mix_HaltChannel(-1);
  for (auto& [clip, c] : converted_) Mix_FreeChunk(c.chunk);  // the pcm is ours, not the chunk's
  Mix_CloseAudio();
  SDL_QuitSubSystem(kSubsystems);
}

// Runs on whichever thread pushes the event; only flips the flag.
int MixerAudioBackend::WatchEvents(void* self, SDL_Event* event) {
  if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture)
    static_cast<MixerAudioBackend*>(self)->lost_.store(true, std::memory_order_relaxed);
  return 0;
}

// The cache is keyed by the clip's address, and the id tells when a different clip now lives
// there. A failed conversion leaves no chunk, so the next play tries again.
Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
  Converted& c = converted_[&clip];
  if (c.chunk && c.clipId == clip.Id()) return c.chunk;
  if (c.chunk) Mix_FreeChunk(c.chunk);
  c = {};

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(),
                        format_, static_cast<Uint8>(deviceChannels_), frequency_) < 0)
    return nullptr;
  const size_t bytes = clip.Samples().size() * sizeof(float);
  if (bytes == 0) return nullptr;
  // SDL converts in place and needs len_mult times the input as room: 1000 bytes with a multiplier
  // of 4 take 4000. Afterwards the buffer is cut to the converted length, and only then does the
  // chunk take its pointer.
  c.pcm.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(c.pcm.data(), clip.Samples().data(), bytes);
  cvt.buf = c.pcm.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  c.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
  c.clipId = clip.Id();
  return c.chunk;
}

// Searches round-robin from just past the last channel handed out. If nextChannel_ is 30 and both
// 30 and 31 are busy, a free 0 is returned and the next search starts at 1. Paused channels count
// as playing, so they are not taken.
int MixerAudioBackend::FreeChannel() {
  for (int i = 0; i < kChannels; ++i) {
    const int ch = (nextChannel_ + i) % kChannels;
    if (!Mix_Playing(ch)) {
      nextChannel_ = (ch + 1) % kChannels;
      return ch;
    }
  }
  return -1;
}

Voice MixerAudioBackend::Play(const AudioClip& clip, const AudioSource*, float volume, bool loop) {
  // A one-shot asked for while the game is in the background would only sound on its return.
  if (paused_ && !loop) return {};
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return {};
  const int ch = FreeChannel();
  if (ch < 0) return {};
  // The channel is idle, so its volume is in place before the first sample mixes.
  Mix_Volume(ch, MixerVolume(volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return {};
  // Mix_Pause(-1) held only the channels active at that time, so a loop started since needs its
  // own pause.
  if (paused_) Mix_Pause(ch);
  const uint32_t generation = NextVoiceGeneration();
  generations_[static_cast<size_t>(ch)] = generation;
  return {ch, generation};
}

// A channel is reused after its sound ends, so the slot alone proves nothing: once slot 5 goes
// from generation 7 to 8, a Voice of {5, 7} no longer matches.
bool MixerAudioBackend::Owns(Voice voice) const {
  return voice && voice.slot >= 0 && voice.slot < kChannels &&
         generations_[static_cast<size_t>(voice.slot)] == voice.generation &&
         Mix_Playing(voice.slot);
}

void MixerAudioBackend::SetVolume(Voice voice, float volume) {
  if (Owns(voice)) Mix_Volume(voice.slot, MixerVolume(volume));
}

void MixerAudioBackend::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void MixerAudioBackend::Stop(Voice voice) {
  if (Owns(voice)) Mix_HaltChannel(voice.slot);
}

std::string MixerAudioBackend::InaudibleReason() const {
  const char* driver = SDL_GetCurrentAudioDriver();
  // SDL gives null when no audio driver is running, so that is tested before strcmp.
  if (!driver || (std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "disk") != 0)) return "";
  return std::string("the audio driver '") + driver + "' plays nothing";
}

}  // namespace Ostrel::Platform
