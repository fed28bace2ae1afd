// The game's sound effects and its music loop, synthesised in code from oscillators, filtered
// noise and envelopes (no recorded samples). Every clip comes from fixed seeds, so the same
// build always makes the same sounds. Mono, 44.1 kHz.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace Ostrel::Kv::SoundSynth {

inline constexpr int kSampleRate = 44100;

// The clip names scene files refer to.
inline constexpr std::array<std::string_view, 13> kClipNames = {
    "gunNormal",    "gunRocket",   "grenadeThrow", "explosionRocket", "box",    "spawn", "debuff",
    "turretAppear", "spikeAppear", "spikeAttack",  "userDead",        "button", "music"};

// Every clip in kClipNames order. The build runs this once (`rearguard --export-sounds`) and the
// game loads the files it wrote.
std::vector<Platform::AudioClip> Synthesise();

}  // namespace Ostrel::Kv::SoundSynth
