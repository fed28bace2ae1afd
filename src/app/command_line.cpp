#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <ostream>

#include "app/paths.h"

namespace Ostrel::Kv::App {
namespace {

// Larger than any real display, small enough that width * height cannot overflow.
constexpr int kMaxWindowSide = 16384;

std::optional<int> ParseSide(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  if (value < 1 || value > kMaxWindowSide) return std::nullopt;
  return value;
}

}  // namespace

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
  CommandLine result;
  Options& o = result.options;
  o.assetsDir = DefaultAssetsDir();
  uint32_t seed = 0;
  std::string window = std::to_string(o.window.width) + "x" + std::to_string(o.window.height);

  CLI::App app("Rearguard: lead a retreating squad down the road and hold off the horde.",
               "rearguard");
  app.set_version_flag("--version", "rearguard " REARGUARD_VERSION);
  app.add_option("--data-dir", o.dataDir, "Folder of the save data (default: the user's data dir)")
      ->check(CLI::Validator(
          [](std::string& text) {
            return text.empty() ? "expected a folder, got an empty name" : std::string();
          },
          "DIR"));
  app.add_flag("--headless", o.headless,
               "Run without window or audio device, on a fixed 1/60 s clock");
  CLI::Option* seedOption =
      app.add_option("--seed", seed, "Seed of every random draw (headless default: 0)");
  app.add_option("--frames", o.frames, "Stop after N frames (0: run until quit)")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--scene", o.scene, "Start scene")
      ->check(CLI::IsMember({"home", "game"}))
      ->capture_default_str();
  app.add_option("--assets", o.assetsDir, "Assets folder")->capture_default_str();
  app.add_option("--window", window, "Window size in pixels, WxH")
      ->check(CLI::Validator(
          [](std::string& text) {
            return ParseWindowSize(text) ? std::string()
                                         : "expected WxH, e.g. 540x960, got '" + text + "'";
          },
          "WxH"))
      ->capture_default_str();
  std::string mode = "normal";
  app.add_option("--mode", mode, "Game mode of the run")
      ->check(CLI::IsMember({"normal", "endless"}))
      ->capture_default_str();
  app.add_flag("--autopilot", o.autopilot, "A simulated player plays the run");
  app.add_option("--max-seconds", o.maxSeconds,
                 "Headless: end the run after S simulated seconds (0: when decided)")
      ->check(CLI::Validator(
          [](std::string& text) {
            double value = 0.0;
            const char* end = text.data() + text.size();
            const auto [ptr, ec] = std::from_chars(text.data(), end, value);
            const bool ok = !text.empty() && ec == std::errc() && ptr == end &&
                            std::isfinite(value) && value >= 0.0;
            return ok ? std::string() : "expected a number of seconds >= 0, got '" + text + "'";
          },
          "SECONDS"));
  app.add_flag("--bench", o.bench, "Measure a fixed headless Endless run and print one JSON line");
  app.add_option("--horde", o.horde, "The number of zombies in the horde (default: the game's)")
      ->check(CLI::Range(1, kMaxBenchHorde));
  app.add_option("--input-script", o.inputScript,
                 "Press the screen as the JSON lines of FILE say (taps, waits for screens)")
      ->check(CLI::ExistingFile);
  app.add_option("--dump-ui", o.dumpUi, "At exit, write the current scene's UI as JSON to FILE");
  app.add_option("--screenshot", o.screenshot, "Save the last of --frames N frames as a PNG FILE")
      ->needs("--frames")
      ->excludes("--headless");
  app.add_flag("--stats", o.stats,
               "Window: print draw calls, instances, triangles and frame time every second")
      ->excludes("--headless")
      ->excludes("--bench");
  // Used by the build to make the desktop icon; not for players.
  app.add_option("--write-icon", o.writeIcon, "Write the application icon as a PNG FILE")
      ->group("");
  app.add_option("--export-sounds", o.exportSounds,
                 "Write every sound and the music as WAV files into DIR, then exit")
      ->type_name("DIR");
  app.failure_message(CLI::FailureMessage::help);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e, out, err);
    result.exitCode = code == static_cast<int>(CLI::ExitCodes::Success) ? 0 : 2;
    return result;
  }
  if (seedOption->count() > 0) o.seed = seed;
  o.window = *ParseWindowSize(window);
  o.mode = mode == "endless" ? GameMode::Endless : GameMode::Normal;
  if (o.bench) o.headless = true;  // the benchmark always runs on the simulated clock
  return result;
}

}  // namespace Ostrel::Kv::App
