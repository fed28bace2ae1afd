// ALSA prints its configuration errors straight to stderr: a dozen lines when a machine has no
// sound card, while SDL's own one-line reason already says the same. Once SDL has loaded ALSA,
// this swaps the library's error printer for a silent one. Does nothing where ALSA is not in use.
#pragma once

namespace Ostrel::Platform::Audio {

void QuietAlsaErrors();

}  // namespace Ostrel::Platform::Audio
