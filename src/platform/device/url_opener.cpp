/*
 * Open stores the request before deciding whether to call out, so LastRequest is current in both
 * modes and the opener gets a null-terminated copy of the view.
 */
#include "platform/device/url_opener.h"

namespace Ostrel::Platform::Url {
namespace {
bool g_recording = false;
std::string g_last;
void (*g_system)(const char*) = nullptr;
}  // namespace

void Open(std::string_view addr) {
  g_last.assign(addr);
  if (g_recording || g_last.empty() || !g_system) return;
  g_system(g_last.c_str());
}

void SetSystemOpener(void (*open)(const char* addr)) {
  g_system = open;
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
