// Cost of the engine core per frame: script updates, waiting routines, cloning and recycling.
#include <benchmark/benchmark.h>

#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/tween.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {
namespace {

struct Ticker : Behaviour {
  float t = 0;
  void Update() override { t += Time::DeltaTime(); }
};

// The loop never ends and wakes every 0.5 s, about one frame in 30 at Frame's step, so the
// benchmark mostly measures routines that are still waiting.
struct Waiter : Behaviour {
  Routine Loop() {
    for (;;) co_await WaitForSeconds{0.5f};
  }
  void Start() override { StartRoutine(Loop()); }
};

// One engine frame with a fixed step of 1/60 s, so the simulated time doesn't depend on how fast
// the benchmark runs. BeginFrame comes first because the updates and tweens read DeltaTime.
void Frame(Scene& s) {
  Time::BeginFrame(1.0f / 60.0f);
  s.RunStarts();
  s.RunUpdates();
  s.Routines().Tick();
  Tweens::Tick(Time::DeltaTime());
  s.FlushDestroyed();
}

void BM_ScriptUpdates(benchmark::State& state) {
  Time::Reset();
  Scene s("bench");
  for (int i = 0; i < state.range(0); ++i) s.CreateNode("n")->AddComponent<Ticker>();
  s.Activate();
  for (auto _ : state) Frame(s);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScriptUpdates)->Arg(100)->Arg(1000);

void BM_WaitingRoutines(benchmark::State& state) {
  Time::Reset();
  Scene s("bench");
  for (int i = 0; i < state.range(0); ++i) s.CreateNode("n")->AddComponent<Waiter>();
  s.Activate();
  for (auto _ : state) Frame(s);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WaitingRoutines)->Arg(100)->Arg(1000);

void BM_MoveTweens(benchmark::State& state) {
  Time::Reset();
  Scene s("bench");
  std::vector<Node*> nodes;
  for (int i = 0; i < state.range(0); ++i) nodes.push_back(s.CreateNode("n"));
  s.Activate();
  // With a duration of 1e9 s no tween finishes during the run, so each frame carries the full
  // load.
  for (Node* n : nodes) Tweens::Move(n, {0, 0, 10}, 1e9f);
  for (auto _ : state) Frame(s);
  // Tweens are reached through static calls, not through the scene, so they are ended while their
  // nodes still exist.
  Tweens::KillAll();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MoveTweens)->Arg(100)->Arg(1000);

void BM_CloneTemplate(benchmark::State& state) {
  Time::Reset();
  TypeRegistry::Global().Add<Ticker>("Ticker");
  Scene s("bench");
  Node* prefab = s.CreateNode("Zombie");
  for (int i = 0; i < 3; ++i) s.CreateNode("Body", prefab)->AddComponent<Ticker>();
  prefab->SetActive(false);
  s.Activate();
  for (auto _ : state) {
    Node* n = s.Instantiate(*prefab);
    s.Destroy(n);
    // Flushing inside the loop puts the disposal into the measured time and keeps destroyed clones
    // from piling up across iterations.
    s.FlushDestroyed();
  }
}
BENCHMARK(BM_CloneTemplate);

}  // namespace
}  // namespace Ostrel::Platform

BENCHMARK_MAIN();
