// Game time: the scaled frame delta, the time scale, the frame counter, scaled seconds since the
// scene loaded and the wall-clock millisecond. The frame loop advances it once per frame; in
// headless runs the loop feeds a fixed delta and the wall clock is simulated from the seed.
#pragma once

#include <cstdint>

namespace Ostrel::Platform::Time {

// Longest real frame counted, so a stall (debugger, window drag) does not teleport the game.
inline constexpr float kMaxFrameDelta = 1.0f / 3.0f;

float DeltaTime();          // real delta (clamped) x time scale
float UnscaledDeltaTime();  // real delta (clamped)
float TimeScale();
void SetTimeScale(float scale);
int64_t FrameCount();        // frames since the process started; survives scene loads
float SceneTime();           // sum of scaled deltas since the current scene loaded
double SceneTimePrecise();   // the same sum kept in double, for schedulers
int WallClockMillisecond();  // 0..999
// Both counters at one read, for draws seeded from the two.
struct Stamp {
  int64_t frame;
  int wallMillisecond;
};
Stamp Now();

// Frame-rate cap requested by the game; the loop waits so frames start at most this often.
void SetTargetFrameRate(int fps);
int TargetFrameRate();

// --- driven by the frame loop ---
void BeginFrame(float realDelta);
void ResetSceneClock();
// Simulated wall clock for reproducible headless runs: millisecond = f(seed, simulated time).
void UseSimulatedWallClock(uint32_t seed);
void UseRealWallClock();
// Back to the state of a freshly started process (tests).
void Reset();

}  // namespace Ostrel::Platform::Time
