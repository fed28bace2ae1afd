// The game in a browser page. The module is a WASI reactor: the page (web/rearguard.mjs) calls
// rearguard_web_start once with the command line it was given (the page's ?args=), then
// rearguard_web_frame from each animation frame it lets through, at most 60 a second; frames
// are those of the desktop window (window_run.h). Both return 0 while the game goes on, -1 when
// it ended as it should, otherwise the exit code the native program would have ended with.
// rearguard_web_dump writes the UI and world dumps to /tmp/ui.json and /tmp/world.json, for the
// page's test hook.
#include <wasi/api.h>

#include <cstdint>
#include <iostream>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "app/window_run.h"

namespace {

std::unique_ptr<Ostrel::Kv::App::WindowRun> g_run;

// The arguments the page started the module with.
std::vector<char*> Arguments(std::vector<char>& text) {
  __wasi_size_t count = 0;
  __wasi_size_t bytes = 0;
  if (__wasi_args_sizes_get(&count, &bytes) != 0) return {};
  std::vector<char*> argv(count + 1, nullptr);
  text.resize(bytes);
  if (__wasi_args_get(reinterpret_cast<uint8_t**>(argv.data()),
                      reinterpret_cast<uint8_t*>(text.data())) != 0)
    return {};
  argv.resize(count);
  return argv;
}

}  // namespace

extern "C" {

__attribute__((export_name("rearguard_web_start"))) int32_t rearguard_web_start() {
  using namespace Ostrel::Kv::App;
  std::vector<char> text;
  std::vector<char*> argv = Arguments(text);
  const CommandLine cli =
      ParseCommandLine(static_cast<int>(argv.size()), argv.data(), std::cout, std::cerr);
  if (cli.exitCode) return *cli.exitCode;
  if (cli.options.headless) {
    std::cerr << "rearguard: the page plays in its window; run --headless with node\n";
    return 2;
  }
  int exitCode = 0;
  g_run = WindowRun::Start(cli.options, exitCode);
  return g_run ? 0 : exitCode;
}

__attribute__((export_name("rearguard_web_frame"))) int32_t rearguard_web_frame() {
  if (!g_run) return 1;
  if (g_run->Frame()) return 0;
  const int exitCode = g_run->Finish();
  g_run.reset();
  std::cout.flush();
  return exitCode == 0 ? -1 : exitCode;
}

__attribute__((export_name("rearguard_web_dump"))) void rearguard_web_dump() {
  if (g_run) g_run->WriteDumps("/tmp/ui.json", "/tmp/world.json");
}

}  // extern "C"
