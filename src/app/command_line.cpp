/*
 * Turns argv into an Options struct by binding its fields to CLI11 options, which fill them during
 * the parse. The icon-writing request is looked for first and bypasses the parser. Values that
 * need a second step (seed, window, mode) are parsed into locals and copied over once the parse
 * has succeeded. Rules that involve several options come last, because they depend on the final
 * values. A set `exitCode` tells the caller to stop without using the options.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <limits>
#include <map>
#include <ostream>
#include <string_view>

#include "app/paths.h"
#include "app/ranged_option.h"

namespace Ostrel::Kv::App {
namespace {

// Larger than any real display, small enough that width * height cannot overflow.
constexpr int kMaxWindowSide = 16384;

// Checks the range before narrowing to int, so the cast cannot lose anything.
std::optional<int> ParseSide(std::string_view text) {
  const std::optional<int64_t> value = ParseWhole(text, 1, kMaxWindowSide);
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

// A headless home scene has nothing that ends it: no run to decide, no player to quit.
bool HeadlessWithoutEnd(const Options& o) {
  // Each term is one way for a run to end or one sign that it will. The zeros are the defaults
  // meaning "no limit", so comparing the double exactly is fine.
  return o.headless && !o.bench && o.scene == "home" && o.frames == 0 && o.maxSeconds == 0.0 &&
         o.inputScript.empty();
}

// The build's way to draw the desktop icons, `rearguard --write-icons DIR`, is no player's option:
// it stays out of --help and goes with nothing else. Empty when argv does not ask for it.
std::optional<CommandLine> ParseWriteIcons(int argc, const char* const* argv, std::ostream& err) {
  constexpr std::string_view kOption = "--write-icons";
  // Matches by prefix and at any position, so `--write-icons=DIR` or a use next to other options
  // gets the message below instead of CLI11's complaint about an unknown option.
  const bool asked = std::any_of(argv + 1, argv + argc, [&](const char* arg) {
    return std::string_view(arg).starts_with(kOption);
  });
  if (!asked) return std::nullopt;
  CommandLine result;
  if (argc == 3 && argv[1] == kOption && argv[2][0] != '\0') {
    result.options.writeIcons = argv[2];
  } else {
    err << "rearguard: --write-icons: expected one folder and no other option, as in "
           "'rearguard --write-icons DIR'\n";
    result.exitCode = 2;
  }
  return result;
}

}  // namespace

// Splits at the first 'x': "540x960" gives "540" and "960", while "1x2x3" leaves "2x3" as the
// height.
std::optional<WindowSize> ParseWindowSize(const std::string& text) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::string_view all(text);
  const std::optional<int> w = ParseSide(all.substr(0, x));
  const std::optional<int> h = ParseSide(all.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return WindowSize{*w, *h};
}

CommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err) {
  if (std::optional<CommandLine> icons = ParseWriteIcons(argc, argv, err)) return *icons;
  CommandLine result;
  Options& o = result.options;
  // Defaults are filled in before the options are registered, because `capture_default_str` copies
  // the current value into the help text at that moment.
  o.assetsDir = DefaultAssetsDir();
  uint32_t seed = 0;
  std::string window = std::to_string(o.window.width) + "x" + std::to_string(o.window.height);

  CLI::App app("Rearguard: lead a retreating squad down the road and hold off the horde.",
               "rearguard");
  app.set_version_flag("--version", "rearguard " REARGUARD_VERSION);
  app.add_option("--data-dir", o.dataDir, "Folder of the save data (default: the user's data dir)")
      ->check(CLI::Validator(
          [](std::string& text) {
            // In a CLI11 validator an empty result means the value is accepted. An empty folder is
            // refused because an empty `dataDir` already means "use the default folder".
            return text.empty() ? "expected a folder, got an empty name" : std::string();
          },
          "DIR"));
  app.add_flag("--headless", o.headless,
               "Run without window or audio device, on a fixed 1/60 s clock");
  // The seed goes through a local and the option's handle is kept, so that an explicit `--seed 0`
  // can be told from no seed at all.
  CLI::Option* seedOption =
      AddRangedOption(app, "--seed", seed, 0, std::numeric_limits<uint32_t>::max(),
                      "Seed of every random draw (headless default: 0)");
  AddRangedOption(app, "--frames", o.frames, 0, std::numeric_limits<int64_t>::max(),
                  "Stop after N frames (0: run until quit)");
  app.add_option("--scene", o.scene, "Start scene")
      ->check(CLI::IsMember({"home", "game"}))
      ->capture_default_str();
  app.add_option("--assets", o.assetsDir, "Assets folder")->capture_default_str();
  app.add_option("--window", window, "Window size in pixels, WxH")
      ->check(CLI::Validator(
          [](std::string& text) {
            return ParseWindowSize(text)
                       ? std::string()
                       : "expected WxH with sides from 1 to " + std::to_string(kMaxWindowSide) +
                             ", e.g. 540x960, got '" + text + "'";
          },
          "WxH"))
      ->capture_default_str();
  std::string mode = "normal";
  app.add_option("--mode", mode, "Game mode of the run")
      ->check(CLI::IsMember({"normal", "endless"}))
      ->capture_default_str();
  app.add_flag("--autopilot", o.autopilot, "A simulated player plays the run");
  AddRangedOption(app, "--max-seconds", o.maxSeconds, 0.0, kMaxRunSeconds,
                  "Headless: end the run after S simulated seconds (0: when decided)");
  app.add_flag("--bench", o.bench, "Measure a fixed headless Endless run and print one JSON line");
  CLI::Option* benchFlag = app.get_option("--bench");
  // The range starts at 1, which keeps 0 free to mean that the option was not given; `--squad`
  // does the same.
  AddRangedOption(app, "--horde", o.horde, 1, kMaxBenchHorde,
                  "The number of zombies in the horde (default: the game's)");
  const std::map<std::string, BenchScenario> scenarios{{"played", BenchScenario::Played},
                                                       {"stress", BenchScenario::Stress}};
  // The requirements form a chain: `--squad` needs `--scenario`, which needs `--bench`, so
  // `--squad 50` alone is refused.
  CLI::Option* scenario =
      app.add_option("--scenario", o.scenario, "--bench: the run as played, or held at full scale")
          ->transform(CLI::CheckedTransformer(scenarios))
          ->needs(benchFlag);
  app.add_option("--squad", o.squad, "--scenario stress: soldiers held (default 30)")
      ->check(CLI::Range(1, kMaxBenchSquad))
      ->needs(scenario);
  app.add_option("--input-script", o.inputScript,
                 "Press the screen and keys as the JSON lines of FILE say (taps, keys, waits)")
      ->check(CLI::ExistingFile);
  app.add_option("--dump-ui", o.dumpUi, "At exit, write the current scene's UI as JSON to FILE");
  app.add_option("--dump-world", o.dumpWorld,
                 "At exit, write what lives in the run and what is drawn as JSON to FILE");
  // CLI11 looks up names given to `needs` and `excludes` right here and throws if they are
  // unknown, so `--frames` and `--headless` must be registered earlier. The same holds for
  // `--stats` below.
  app.add_option("--screenshot", o.screenshot, "Save the last of --frames N frames as a PNG FILE")
      ->needs("--frames")
      ->excludes("--headless");
  // `--bench` is excluded by name because it turns `headless` on only after the parse, where the
  // `--headless` exclusion cannot see it.
  app.add_flag("--stats", o.stats,
               "Window: print draw calls, instances, triangles and frame time every second")
      ->excludes("--headless")
      ->excludes("--bench");
  app.add_option("--export-sounds", o.exportSounds,
                 "Write every sound and the music as WAV files into DIR, then exit")
      ->type_name("DIR");
  // One line per mistake; the usage is one --help away.
  app.failure_message([](const CLI::App*, const CLI::Error& e) {
    return "rearguard: " + std::string(e.what()) + " (see --help)\n";
  });

  try {
    // Help and version requests also arrive as a ParseError, with a success code. `exit` prints
    // the text to the fitting stream, and CLI11's various failure codes are folded into 2.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, out, err);
    result.exitCode = code == static_cast<int>(CLI::ExitCodes::Success) ? 0 : 2;
    return result;
  }
  if (seedOption->count() > 0) o.seed = seed;
  // Dereferenced without a check: a given value has passed the validator above, and the default is
  // built from WindowSize's own numbers.
  o.window = *ParseWindowSize(window);
  o.mode = mode == "endless" ? GameMode::Endless : GameMode::Normal;
  if (o.bench) o.headless = true;  // the benchmark always runs on the simulated clock
  if (HeadlessWithoutEnd(o)) {
    err << "rearguard: --headless on the home scene never ends; give --frames, --max-seconds, "
           "--input-script or --scene game\n";
    result.exitCode = 2;
  }
  return result;
}

}  // namespace Ostrel::Kv::App
