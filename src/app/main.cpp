// rearguard: parses the command line, then plays in a window or headless, or exports the sounds.
// Exit codes: 0 done, 1 the game could not start, a scene file is broken or the sounds could not
// be written, 2 bad command line.
#include <iostream>

#include "app/command_line.h"
#include "app/headless_runner.h"
#include "app/icon_export.h"
#include "app/sound_export.h"
#include "app/window_app.h"
#include "platform/core/fail.h"

int main(int argc, char** argv) {
  using namespace Ostrel::Kv::App;
  const CommandLine cli = ParseCommandLine(argc, argv, std::cout, std::cerr);
  if (cli.exitCode) return *cli.exitCode;
  if (!cli.options.writeIcons.empty()) return WriteAppIcons(cli.options.writeIcons, std::cerr);
  if (!cli.options.exportSounds.empty())
    return ExportSounds(cli.options.exportSounds, std::cout, std::cerr);
  // A broken scene file's message already names the file, the node path and the field.
  return Ostrel::Platform::RunReportingErrors(
      [&] { return cli.options.headless ? RunHeadless(cli.options) : RunWindow(cli.options); });
}
