// Opens a web address in the system's browser or store app. Headless runs must never leave the
// process, so they switch to a recorder that only remembers the latest request.
#pragma once

#include <string>
#include <string_view>

namespace Ostrel::Platform::Url {

// Hands addr to the system's opener (never a shell), or only records it in recorder mode or
// while no backend has installed an opener. The outcome is not reported: a missing browser is
// not the game's concern.
void Open(std::string_view addr);
// The backend's way to open an address (nullptr: none).
void SetSystemOpener(void (*open)(const char* addr));
void UseRecorder(bool on);
bool IsRecording();
// The latest address passed to Open, whichever mode; empty before the first call.
const std::string& LastRequest();

}  // namespace Ostrel::Platform::Url
