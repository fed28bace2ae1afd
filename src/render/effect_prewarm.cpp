#include "render/effect_prewarm.h"

#include <cstddef>

#include "foundation/session_pool.h"
#include "render/enemy_sink.h"
#include "render/unit_curve.h"
#include "render/unit_dead.h"
#include "render/unit_dead_float.h"
#include "render/unit_falling.h"

namespace Ostrel::Kv {
namespace {

// Enough for the corpses of a mine blast in a 500-zombie horde while earlier ones still fade.
constexpr std::size_t kCorpses = 256;
// Soldiers are few; their falls and flights need far less.
constexpr std::size_t kSoldierEffects = 32;

}  // namespace

void PrewarmEffectPools() {
  SessionPool<UnitDead>().Prewarm(kCorpses);
  SessionPool<UnitDeadFloat>().Prewarm(kCorpses);
  SessionPool<EnemySink>().Prewarm(kCorpses);
  SessionPool<UnitFalling>().Prewarm(kSoldierEffects);
  SessionPool<UnitCurve>().Prewarm(kSoldierEffects);
}

}  // namespace Ostrel::Kv
