/*
 * Switches callgrind's collection around chosen code and reads the total back from the dump file
 * it writes.
 */
#include "app/callgrind_probe.h"

#include <unistd.h>
#include <valgrind/callgrind.h>

#include <fstream>
#include <string>

namespace Ostrel::Kv::App::Callgrind {
namespace {

// Has to keep step with callgrind's own dump numbering, since Take builds the file name from it:
// the first dump ends in `.1`.
int dumps = 0;

}  // namespace

bool Active() {
  return RUNNING_ON_VALGRIND != 0;
}

// A toggle, not a switch-on: calls to Resume and Pause must strictly alternate, or the two swap
// meaning.
void Resume() {
  CALLGRIND_TOGGLE_COLLECT;
}

void Pause() {
  CALLGRIND_TOGGLE_COLLECT;
}

std::optional<int64_t> Take() {
  if (!Active()) return std::nullopt;
  CALLGRIND_DUMP_STATS;
  ++dumps;
  std::ifstream dump("callgrind.out." + std::to_string(getpid()) + "." + std::to_string(dumps));
  std::string line;
  while (std::getline(dump, line))
    if (line.rfind("summary: ", 0) == 0) return std::stoll(line.substr(9));
  return std::nullopt;
}

}  // namespace Ostrel::Kv::App::Callgrind
