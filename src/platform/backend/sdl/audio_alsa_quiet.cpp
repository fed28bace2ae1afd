#include "platform/backend/sdl/audio_alsa_quiet.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace Ostrel::Platform::Audio {

#if defined(__linux__) && !defined(__ANDROID__)
namespace {

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// Looked up in the already loaded library, so the game neither links ALSA nor loads it itself.
void QuietAlsaErrors() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&IgnoreAlsaError);
  dlclose(alsa);  // drops only our reference; SDL keeps the library loaded
}
#else
void QuietAlsaErrors() {}
#endif

}  // namespace Ostrel::Platform::Audio
