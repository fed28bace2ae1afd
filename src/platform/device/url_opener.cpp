#include "platform/device/url_opener.h"

#include <SDL.h>

namespace Ostrel::Platform::Url {
namespace {
bool g_recording = false;
std::string g_last;
}  // namespace

void Open(std::string_view addr) {
  g_last.assign(addr);
  if (g_recording || g_last.empty()) return;
  SDL_OpenURL(g_last.c_str());
}

void UseRecorder(bool on) {
  g_recording = on;
}

bool IsRecording() {
  return g_recording;
}

const std::string& LastRequest() {
  return g_last;
}

}  // namespace Ostrel::Platform::Url
