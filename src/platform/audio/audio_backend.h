// What an audio output must provide (play a clip once or looping at a volume, change a voice's
// volume, stop a voice) and the process-wide choice of output. Headless runs and machines
// without a sound device use the silent backend, which records what played; a window run asks
// for the SDL2_mixer device with TryOpenDevice.
#pragma once

#include <cstdint>

namespace Ostrel::Platform {

class AudioClip;
class AudioSource;
class SilentAudioBackend;

// A playing sound. The generation is unique across backends, so a handle kept after its sound
// ended, its slot was reused or the backend was swapped matches nothing and is ignored.
struct Voice {
  int slot = -1;
  uint32_t generation = 0;
  explicit operator bool() const { return generation != 0; }
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // volume is 0..1; source identifies the player (it is never dereferenced). Returns an empty
  // voice when the sound was dropped.
  virtual Voice Play(const AudioClip& clip, const AudioSource* source, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;
};

// Next voice generation; never 0.
uint32_t NextVoiceGeneration();

namespace Audio {
// The output in use: the silent backend until a device is opened. A device that was removed
// is swapped for the silent backend here, on the next call.
AudioBackend& Backend();
// Closes any device and goes silent.
void UseSilent();
// Opens the default device (44.1 kHz stereo). On failure stays silent and returns false. A
// failure, a removed device or a driver nobody hears (SDL_AUDIODRIVER=dummy) is told on stderr
// in one line, once per process.
bool TryOpenDevice();
bool DeviceOpen();
// Holds every sound while the game is in the background; a device opened later starts paused.
void SetPaused(bool paused);
bool Paused();
// The silent backend and its record of plays (tests, headless runs).
SilentAudioBackend& Silent();
}  // namespace Audio

}  // namespace Ostrel::Platform
