// Loads the game's sounds, which the build synthesised into WAV files (`rearguard
// --export-sounds`), and registers them under their clip names before any scene loads. Where
// nothing is heard (headless runs) only the lengths are read from the file headers. A file that
// is missing or damaged registers a silent clip of no length, so the scenes still load; stderr
// says so once per file.
#pragma once

#include <iosfwd>
#include <string>

namespace Ostrel::Kv::App {

// dir: DefaultSoundsDir(); withSamples: false reads only the lengths. Registers every clip of
// SoundSynth::kClipNames, replacing what was registered under its name.
void LoadSounds(const std::string& dir, bool withSamples, std::ostream& err);

}  // namespace Ostrel::Kv::App
