// Instruction counts of chosen stretches of code when the process runs under
// `valgrind --tool=callgrind --collect-atstart=no`: collection is switched on around each
// stretch, and Take dumps what was collected and reads its total back from the dump
// (callgrind.out.<pid>.<n> in the working folder, callgrind's default name). Outside callgrind
// every call does nothing and Take answers nothing.
#pragma once

#include <cstdint>
#include <optional>

namespace Ostrel::Kv::App::Callgrind {

bool Active();
// Collect from here...
void Resume();
// ...to here.
void Pause();
// The instructions collected since the last Take (or the start); collection restarts from 0.
std::optional<int64_t> Take();

}  // namespace Ostrel::Kv::App::Callgrind
