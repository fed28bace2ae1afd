// The backend of the WASI build, which runs headless only: no window and no sound device.
#include "platform/audio/audio_backend.h"
#include "platform/backend/backend.h"

namespace Ostrel::Platform::Backend {

bool OpenAudioDevice() {
  Audio::UseSilent();
  return false;
}

// No device to open ahead.
void StartOpeningAudioDevice() {}

// WASI knows no user: the runner's --data-dir names the folder.
std::string UserDataFolder() {
  return "";
}

}  // namespace Ostrel::Platform::Backend
