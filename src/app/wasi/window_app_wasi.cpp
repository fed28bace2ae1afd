// The WASI build has no window: a run without --headless is refused like a bad command line.
#include <iostream>

#include "app/window_app.h"

namespace Ostrel::Kv::App {

int RunWindow(const Options&) {
  std::cerr << "rearguard: this build has no window; run it with --headless\n";
  return 2;
}

}  // namespace Ostrel::Kv::App
