// The one way the game gives up on an error. Native builds throw the exception, so the callers
// that catch it go on as before and the rest reach main; builds without exceptions (WebAssembly)
// print at once what main would print and exit with its code.
//
//   if (index < 0) Fail(std::out_of_range("no scene with index " + std::to_string(index)));
//   Catching<Json::exception>([&] { Read(); }, [&](const Json::exception& e) { Tell(e); });
//   int main() { return RunReportingErrors([] { return Play(); }); }
#pragma once

#include <exception>
#include <utility>

namespace Ostrel::Platform {

inline constexpr int kErrorExitCode = 1;

// "rearguard: <what>" on stderr.
void PrintError(const char* what);

// PrintError, then the program ends with kErrorExitCode.
[[noreturn]] void ExitWithError(const char* what);

template <class Error>
[[noreturn]] void Fail(Error&& error) {
#if defined(__cpp_exceptions)
  throw std::forward<Error>(error);
#else
  ExitWithError(error.what());
#endif
}

// Runs body and hands an error of type Caught it throws to handler. Without exceptions Fail has
// already reported it and ended the program, so body simply runs.
template <class Caught, class Body, class Handler>
void Catching(Body&& body, Handler&& handler) {
#if defined(__cpp_exceptions)
  try {
    body();
  } catch (const Caught& e) {
    handler(e);
  }
#else
  body();
  (void)handler;
#endif
}

// The program's body, with an error that reaches it printed and turned into kErrorExitCode.
template <class Body>
int RunReportingErrors(Body&& body) {
#if defined(__cpp_exceptions)
  try {
    return body();
  } catch (const std::exception& e) {
    PrintError(e.what());
    return kErrorExitCode;
  }
#else
  return body();
#endif
}

}  // namespace Ostrel::Platform

#if !defined(__cpp_exceptions)
// The JSON library reports through the same path; the wasm build includes this header first in
// every C++ file (cmake/web_libraries.cmake).
#define JSON_THROW_USER(exception) ::Ostrel::Platform::Fail(exception)
#endif
