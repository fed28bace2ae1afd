/*
 * Chooses between a device output and a silent one, both held in a single process-wide selection.
 * Backend checks for a lost device on each call, so callers should ask for it anew instead of
 * keeping the reference. The pause state is stored beside the device and so outlives it.
 */
#include "platform/audio/audio_backend.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/audio/audio_silent_backend.h"

namespace Ostrel::Platform {
namespace {

struct Selection {
  SilentAudioBackend silent;
  std::unique_ptr<DeviceAudioBackend> device;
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

}  // namespace

uint32_t NextVoiceGeneration() {
  static uint32_t next = 0;
  // After 4294967295 the counter wraps to 0, which marks an empty voice, so it steps on to 1.
  if (++next == 0) ++next;
  return next;
}

namespace Audio {

AudioBackend& Backend() {
  Selection& s = S();
  if (s.device && s.device->DeviceLost()) {
    s.device.reset();
    TellSilent("the output device was removed");
  }
  if (s.device) return *s.device;
  return s.silent;
}

void UseSilent() {
  S().device.reset();
}

bool UseDevice(std::unique_ptr<DeviceAudioBackend> device, const std::string& error) {
  Selection& s = S();
  if (!device) {
    TellSilent("no output device (" + error + ")");
    return false;
  }
  s.device = std::move(device);
  if (const std::string why = s.device->InaudibleReason(); !why.empty()) TellSilent(why);
  // SetPaused may have been called before this device existed, so the stored state is applied now.
  s.device->SetPaused(s.paused);
  return true;
}

void SetPaused(bool paused) {
  Selection& s = S();
  s.paused = paused;
  if (s.device) s.device->SetPaused(paused);
}

bool Paused() {
  return S().paused;
}

bool DeviceOpen() {
  return S().device != nullptr;
}

SilentAudioBackend& Silent() {
  return S().silent;
}

}  // namespace Audio
}  // namespace Ostrel::Platform
