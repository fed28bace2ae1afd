// Registers the engine layer's own component types (UI widgets, audio sources, renderers).
#pragma once

namespace Ostrel::Platform {

void RegisterPlatformTypes();

}  // namespace Ostrel::Platform
