// The command line of `rearguard`: CLI11 options read into an Options struct. Parsing prints
// its own help, version and errors, and says which exit code to use when the program should
// stop right away (0 for --help / --version, 2 for any bad option or value, or for a headless
// run that nothing would end).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "foundation/constant.h"

namespace Ostrel::Kv::App {

struct WindowSize {
  int width = 540;
  int height = 960;
};

// What --bench measures: the run as played, or the game held at full scale (stress_bench.h).
enum class BenchScenario { Played, Stress };

struct Options {
  std::string dataDir;           // save data; the backend's user data folder when empty
  std::string assetsDir;         // DefaultAssetsDir() when not given
  bool headless = false;         // no window, no audio device, simulated clock
  std::optional<uint32_t> seed;  // headless runs use 0 when absent
  int64_t frames = 0;            // stop after this many frames; 0 runs until quit
  std::string scene = "home";    // start scene by name
  WindowSize window;
  GameMode mode = GameMode::Normal;  // the mode of a game scene started directly
  bool autopilot = false;            // a simulated player steers and uses the items
  double maxSeconds = 0.0;           // headless: cut the run off after this much simulated time
  bool bench = false;                // the fixed benchmark run instead of a game
  int horde = 0;                     // the horde's size; 0 keeps the game's own
  BenchScenario scenario = BenchScenario::Played;
  int squad = 0;             // stress: the soldiers held; 0 keeps the bench's own
  std::string inputScript;   // scripted input (input_script.h); empty: none
  std::string dumpUi;        // write the UI of the last scene here at exit; empty: no
  std::string dumpWorld;     // write what lives and what is drawn here at exit; empty: no
  std::string screenshot;    // window: save the last frame as this PNG
  bool stats = false;        // window: print a line of frame statistics every second
  std::string writeIcons;    // write the application icons into this folder, then exit
  std::string exportSounds;  // write every sound as a WAV file here, then exit
};

// Largest horde a run may ask for; the grid and the pools stay within memory.
inline constexpr int kMaxBenchHorde = 20000;
inline constexpr int kMaxBenchSquad = 1000;
// Longest simulated run --max-seconds may ask for; its frame count stays far inside int64_t.
inline constexpr double kMaxRunSeconds = 1e9;

struct CommandLine {
  Options options;
  std::optional<int> exitCode;  // set when the program should exit without running
};

// Reads "WxH" (e.g. "540x960"): two plain decimal integers from 1 to 16384.
std::optional<WindowSize> ParseWindowSize(const std::string& text);

// Help and version go to out; errors with the usage go to err.
CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err);

}  // namespace Ostrel::Kv::App
