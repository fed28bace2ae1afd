// `rearguard --export-sounds DIR`: writes every synthesised clip, music included, as a mono
// 16-bit PCM WAV file DIR/<clip name>.wav, so the sound set can be heard and checked outside the
// game. No window, no audio device, no scene.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Ostrel::Kv::App {

// The clip as the bytes of a 16-bit PCM WAV file (RIFF/WAVE, one "fmt " and one "data" chunk).
// Samples are clamped to [-1, 1] and rounded ties-to-even.
std::vector<char> EncodeWav(const Platform::AudioClip& clip);

// Creates dir if missing and writes each clip into it, one line per file on out. On failure
// writes one message to err and returns 1; otherwise returns 0.
int ExportSounds(const std::string& dir, std::ostream& out, std::ostream& err);

}  // namespace Ostrel::Kv::App
