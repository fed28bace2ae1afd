/*
 * Selects the process-wide audio output: a mixer on a real device when one is open, otherwise the
 * silent backend. TryOpenDevice installs the mixer, and Backend drops it once its device is lost,
 * so a later TryOpenDevice can open a new one.
 */
#include "platform/audio_backend.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio_mixer_backend.h"
#include "platform/audio_silent_backend.h"

namespace Ostrel::Platform {
namespace {

struct Selection {
  SilentAudioBackend silent;
  std::unique_ptr<MixerAudioBackend> mixer;
};

Selection& S() {
  static Selection selection;
  return selection;
}

}  // namespace

uint32_t NextVoiceGeneration() {
  static uint32_t next = 0;
  // Skips 0 when the counter wraps, so no voice is numbered 0.
  if (++next == 0) ++next;
  return next;
}

namespace Audio {

AudioBackend& Backend() {
  Selection& s = S();
  if (s.mixer && s.mixer->DeviceLost()) {
    s.mixer.reset();
    std::fprintf(stderr, "audio: the output device was removed; continuing without sound\n");
  }
  if (s.mixer) return *s.mixer;
  return s.silent;
}

void UseSilent() {
  S().mixer.reset();
}

bool TryOpenDevice() {
  Selection& s = S();
  // An open mixer is kept, so repeated calls do not cut off its sounds.
  if (s.mixer) return true;
  std::string error;
  s.mixer = MixerAudioBackend::Open(error);
  if (!s.mixer)
    std::fprintf(stderr, "audio: no output device (%s); continuing without sound\n", error.c_str());
  return s.mixer != nullptr;
}

bool DeviceOpen() {
  return S().mixer != nullptr;
}

SilentAudioBackend& Silent() {
  return S().silent;
}

}  // namespace Audio
}  // namespace Ostrel::Platform
