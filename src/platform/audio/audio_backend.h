// What an audio output must provide (play a clip once or looping at a volume, change a voice's
// volume, stop a voice) and the process-wide choice of output. Headless runs and machines
// without a sound device use the silent backend, which records what played; a window run hands
// over the backend's device (Backend::OpenAudioDevice) with UseDevice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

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

// An output on a real sound device: it can hold every sound while the game is in the
// background, and it can go away (unplugged) at any time.
class DeviceAudioBackend : public AudioBackend {
 public:
  virtual void SetPaused(bool paused) = 0;
  // Safe to ask from the main thread while the device notices from its own.
  virtual bool DeviceLost() const = 0;
  // Why nobody hears this device although it opened (a dummy driver); empty when audible.
  virtual std::string InaudibleReason() const = 0;
};

// Next voice generation; never 0.
uint32_t NextVoiceGeneration();

namespace Audio {
// The output in use: the silent backend until a device is opened. A device that was removed
// is swapped for the silent backend here, on the next call.
AudioBackend& Backend();
// Closes any device and goes silent.
void UseSilent();
// Plays through that device from now on. A null device (it could not be opened, for `error`)
// leaves the game silent and returns false. A failure, a removed device or a driver nobody
// hears is told on stderr in one line, once per process.
bool UseDevice(std::unique_ptr<DeviceAudioBackend> device, const std::string& error);
bool DeviceOpen();
// Holds every sound while the game is in the background; a device opened later starts paused.
void SetPaused(bool paused);
bool Paused();
// The silent backend and its record of plays (tests, headless runs).
SilentAudioBackend& Silent();
}  // namespace Audio

}  // namespace Ostrel::Platform
