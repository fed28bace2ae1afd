/*
 * Keeps the game clock in the Clock slot of the current Services, so the values read here change
 * when another engine takes charge. BeginFrame moves the whole clock on once per frame, and the
 * getters only read what it left. The real wall clock is the exception: it is read from the system
 * at each call.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <chrono>

#include "platform/core/services.h"

namespace Ostrel::Platform::Time {
namespace {

struct State {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float scale = 1.0f;
  int64_t frames = 0;
  double sceneTime = 0.0;
  double simulatedSeconds = 0.0;
  bool simulatedClock = false;
  uint32_t seed = 0;
  // The simulated clock's millisecond, worked out when the clock moves: random draws read it
  // many times a frame.
  int simulatedMillisecond = 0;
  int targetFps = -1;
};

State& S() {
  return CurrentServices().Get<State>(Services::Slot::Clock);
}

void UpdateSimulatedMillisecond(State& s) {
  // Offset the simulated clock by the seed so different seeds see different milliseconds.
  const uint64_t ms = static_cast<uint64_t>(s.simulatedSeconds * 1000.0) + s.seed * 7919ull;
  s.simulatedMillisecond = static_cast<int>(ms % 1000);
}

}  // namespace

float DeltaTime() {
  return S().delta;
}
float UnscaledDeltaTime() {
  return S().unscaledDelta;
}
float TimeScale() {
  return S().scale;
}
void SetTimeScale(float scale) {
  // A negative scale counts as 0, which stops scaled time.
  S().scale = std::max(0.0f, scale);
}
int64_t FrameCount() {
  return S().frames;
}
float SceneTime() {
  return static_cast<float>(S().sceneTime);
}
double SceneTimePrecise() {
  return S().sceneTime;
}

namespace {

int WallClockMillisecondOf(const State& s) {
  if (s.simulatedClock) return s.simulatedMillisecond;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() %
                          1000);
}

}  // namespace

int WallClockMillisecond() {
  return WallClockMillisecondOf(S());
}

Stamp Now() {
  const State& s = S();
  return {s.frames, WallClockMillisecondOf(s)};
}

void SetTargetFrameRate(int fps) {
  S().targetFps = fps;
}
int TargetFrameRate() {
  return S().targetFps;
}

void BeginFrame(float realDelta) {
  State& s = S();
  // A 0.5 s frame at scale 2 counts as 1/3 s unscaled and 2/3 s scaled. A negative delta becomes
  // 0, so time never runs backwards.
  s.unscaledDelta = std::clamp(realDelta, 0.0f, kMaxFrameDelta);
  s.delta = s.unscaledDelta * s.scale;
  s.sceneTime += s.delta;
  // Uses the unscaled delta, so the simulated wall clock keeps running while the time scale is 0.
  s.simulatedSeconds += s.unscaledDelta;
  UpdateSimulatedMillisecond(s);
  ++s.frames;
}

void ResetSceneClock() {
  S().sceneTime = 0.0;
}

void UseSimulatedWallClock(uint32_t seed) {
  State& s = S();
  s.simulatedClock = true;
  s.seed = seed;
  // Worked out at once, so that draws made before the next BeginFrame already see the new seed.
  UpdateSimulatedMillisecond(s);
}

void UseRealWallClock() {
  S().simulatedClock = false;
}

void Reset() {
  S() = State{};
}

}  // namespace Ostrel::Platform::Time
