/*
 * Prints an error in one fixed form and can end the program after it.
 */
#include "platform/core/fail.h"

#include <cstdio>
#include <cstdlib>

namespace Ostrel::Platform {

void PrintError(const char* what) {
  std::fprintf(stderr, "rearguard: %s\n", what);
}

void ExitWithError(const char* what) {
  PrintError(what);
  std::exit(kErrorExitCode);
}

}  // namespace Ostrel::Platform
