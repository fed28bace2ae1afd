// The command line parser (CLI11) reports a bad command line by throwing, and this build's C++
// runtime cannot catch: command_line.cpp alone is compiled with exceptions on, and its throw
// ends the program here with main's exit code for a bad command line. Its message, the
// parser's own, is not available without the runtime's type matching.
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

extern "C" {

void* __cxa_allocate_exception(std::size_t size) noexcept {
  void* p = std::malloc(size);
  if (!p) std::abort();
  return p;
}

[[noreturn]] void __cxa_throw(void*, std::type_info*, void (*)(void*)) {
  std::fputs("rearguard: bad command line (run the native build with --help for the options)\n",
             stderr);
  std::exit(2);
}

}  // extern "C"
