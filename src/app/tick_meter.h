// What the benchmarks measure per tick: the thread CPU time, the global allocations and, under
// callgrind (callgrind_probe.h), the instructions. Start and Stop bracket one measured tick.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel::Kv::App {

class TickMeter {
 public:
  explicit TickMeter(int ticks);

  void Start();
  void Stop();
  int Measured() const { return static_cast<int>(nanos_.size()); }
  bool Done() const { return Measured() >= ticks_; }

  // Appends "tick_us_p50", "tick_us_p99", "allocs_per_tick" (-1 where nothing counts them) and,
  // under callgrind, "instructions_per_tick" to a JSON object being written.
  void AppendFields(std::string& line);

 private:
  int ticks_;
  std::vector<int64_t> nanos_;
  int64_t started_ = 0;
  int64_t allocsBefore_ = 0;
  int64_t allocs_ = 0;
};

// Appends ,"key":value (no comma right after the opening brace) with the given decimals.
void AppendJsonNumber(std::string& line, const char* key, double value, int decimals);

}  // namespace Ostrel::Kv::App
