#include "platform/audio/audio_backend.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/audio/audio_mixer_backend.h"
#include "platform/audio/audio_silent_backend.h"

namespace Ostrel::Platform {
namespace {

struct Selection {
  SilentAudioBackend silent;
  std::unique_ptr<MixerAudioBackend> mixer;
  bool paused = false;
  bool toldSilent = false;
};

Selection& S() {
  static Selection selection;
  return selection;
}

// The player hears about a silent game once per process, whatever the cause.
void TellSilent(const std::string& why) {
  Selection& s = S();
  if (s.toldSilent) return;
  s.toldSilent = true;
  std::fprintf(stderr, "audio: %s; continuing without sound\n", why.c_str());
}

// SDL's dummy and disk drivers open fine but nobody hears them.
bool InaudibleDriver() {
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "disk") == 0);
}

}  // namespace

uint32_t NextVoiceGeneration() {
  static uint32_t next = 0;
  if (++next == 0) ++next;
  return next;
}

namespace Audio {

AudioBackend& Backend() {
  Selection& s = S();
  if (s.mixer && s.mixer->DeviceLost()) {
    s.mixer.reset();
    TellSilent("the output device was removed");
  }
  if (s.mixer) return *s.mixer;
  return s.silent;
}

void UseSilent() {
  S().mixer.reset();
}

bool TryOpenDevice() {
  Selection& s = S();
  if (s.mixer) return true;
  std::string error;
  s.mixer = MixerAudioBackend::Open(error);
  if (!s.mixer) {
    TellSilent("no output device (" + error + ")");
    return false;
  }
  if (InaudibleDriver())
    TellSilent(std::string("the audio driver '") + SDL_GetCurrentAudioDriver() + "' plays nothing");
  s.mixer->SetPaused(s.paused);
  return true;
}

void SetPaused(bool paused) {
  Selection& s = S();
  s.paused = paused;
  if (s.mixer) s.mixer->SetPaused(paused);
}

bool Paused() {
  return S().paused;
}

bool DeviceOpen() {
  return S().mixer != nullptr;
}

SilentAudioBackend& Silent() {
  return S().silent;
}

}  // namespace Audio
}  // namespace Ostrel::Platform
