/*
 * Collects one thread CPU time per Start/Stop pair, sums the allocations over the pairs, and
 * finally writes percentiles and per-tick averages into a JSON object. The clock is read last in
 * Start and first in Stop, which keeps the other probes out of the timed span. AppendFields
 * reorders the samples and needs at least one.
 */
#include "app/tick_meter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>

#include "app/alloc_counter.h"
#include "app/callgrind_probe.h"

namespace Ostrel::Kv::App {
namespace {

int64_t ThreadCpuNanos() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The p-th fraction of the samples in microseconds (nearest rank); reorders them.
double Percentile(std::vector<int64_t>& samples, double p) {
  // Ranks count from 1, indexes from 0: with 10 samples, p = 0.99 gives ceil(9.9) = 10, so index
  // 9, and p = 0.50 gives index 4.
  const size_t rank =
      std::min(samples.size() - 1, static_cast<size_t>(std::ceil(p * samples.size())) - 1);
  std::nth_element(samples.begin(), samples.begin() + rank, samples.end());
  return static_cast<double>(samples[rank]) / 1000.0;
}

}  // namespace

void AppendJsonNumber(std::string& line, const char* key, double value, int decimals) {
  char buf[64];
  const auto [end, ec] =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  line += line.size() > 1 ? ",\"" : "\"";
  line += key;
  line += "\":";
  line.append(buf, ec == std::errc() ? end : buf);
}

TickMeter::TickMeter(int ticks) : ticks_(ticks), allocs_(AllocCounter::Count() < 0 ? -1 : 0) {
  // Stop pushes its sample before reading the allocation count, so without this reserve the
  // vector's growth could be charged to a tick.
  nanos_.reserve(static_cast<size_t>(ticks));
}

void TickMeter::Start() {
  allocsBefore_ = AllocCounter::Count();
  Callgrind::Resume();
  started_ = ThreadCpuNanos();
}

void TickMeter::Stop() {
  const int64_t spent = ThreadCpuNanos() - started_;
  Callgrind::Pause();
  nanos_.push_back(spent);
  // A negative total means allocations are not counted; it must stay negative for AppendFields to
  // report -1.
  if (allocs_ >= 0) allocs_ += AllocCounter::Count() - allocsBefore_;
}

void TickMeter::AppendFields(std::string& line) {
  const double n = static_cast<double>(nanos_.size());
  AppendJsonNumber(line, "tick_us_p50", Percentile(nanos_, 0.50), 1);
  AppendJsonNumber(line, "tick_us_p99", Percentile(nanos_, 0.99), 1);
  AppendJsonNumber(line, "allocs_per_tick", allocs_ < 0 ? -1.0 : static_cast<double>(allocs_) / n,
                   2);
  if (const auto instructions = Callgrind::Take())
    AppendJsonNumber(line, "instructions_per_tick", static_cast<double>(*instructions) / n, 0);
}

}  // namespace Ostrel::Kv::App
