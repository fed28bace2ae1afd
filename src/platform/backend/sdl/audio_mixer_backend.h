// The SDL2_mixer audio output: the default device at 44.1 kHz stereo with enough channels for
// many overlapping one-shots. Each clip is converted to the device's format once, on its first
// play, and kept; later plays only pick a free channel, set its volume and start it. While
// paused (the game is in the background) every channel holds still, a loop started meanwhile
// waits paused and a one-shot is dropped. A device removal (SDL_AUDIODEVICEREMOVED) is noticed
// from any thread and reported by DeviceLost, so the owner can swap in the silent backend on
// the main thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;
union SDL_Event;

namespace Ostrel::Platform {

class MixerAudioBackend : public DeviceAudioBackend {
 public:
  static constexpr int kChannels = 32;

  // nullptr and a reason when the device cannot be opened.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  // Drops the sound when every channel is busy.
  Voice Play(const AudioClip& clip, const AudioSource* source, float volume, bool loop) override;
  void SetVolume(Voice voice, float volume) override;
  void Stop(Voice voice) override;

  void SetPaused(bool paused) override;
  bool Paused() const { return paused_; }

  bool DeviceLost() const override { return lost_.load(std::memory_order_relaxed); }
  // SDL's dummy and disk drivers open fine but nobody hears them.
  std::string InaudibleReason() const override;

 private:
  struct Converted {
    uint64_t clipId = 0;
    std::vector<uint8_t> pcm;  // device format; the chunk points into it
    Mix_Chunk* chunk = nullptr;
  };

  MixerAudioBackend(int frequency, uint16_t format, int channels);
  static int WatchEvents(void* self, SDL_Event* event);
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int FreeChannel();
  bool Owns(Voice voice) const;

  int frequency_;
  uint16_t format_;
  int deviceChannels_;
  std::unordered_map<const AudioClip*, Converted> converted_;
  std::array<uint32_t, kChannels> generations_{};
  int nextChannel_ = 0;
  bool paused_ = false;
  std::atomic<bool> lost_{false};
};

}  // namespace Ostrel::Platform
