/*
 * Checks a timed effect that borrows from two pools: the effect object comes from PoolManager and
 * its node from the pool with the effect's name. Setup places the node, shows it and starts the
 * timer; the sweep counts it down and calls Destroy, which gives both back. The cases cover normal
 * expiry, early ending, replay at the cap and a node taken from the pool beforehand. Generation
 * changes with each new use, so a holder of an old one can notice.
 */
#include "foundation/vfx_object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/pool_manager.h"
#include "platform/core/scene.h"

namespace Ostrel::Kv {
namespace {

// The run controller's rule for its timed objects: each tick, from the last to the first, a
// finished object is removed and destroyed, any other is updated.
struct TimedSweep {
  std::vector<TimerObject*> objects;
  void Tick(float dt) {
    // Going backwards keeps the remaining indices valid after an erase, and testing before the
    // decrement stops an empty list from wrapping the unsigned index.
    for (size_t i = objects.size(); i-- > 0;) {
      TimerObject* o = objects[i];
      // The timer is tested before it is updated, so an object that drops below zero in one tick
      // is released in the next.
      if (o->timer < 0.0f) {
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
        o->Destroy();
      } else {
        o->Update(dt);
      }
    }
  }
};

class VFXObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Node* templates = scene.CreateNode("Templates");
    templates->SetActive(false);
    pools = scene.CreateNode("Pools");
    auto* registry = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();
    // The last flag hands clones out inactive, so Setup itself has to switch the node on.
    registry->poolObjects.push_back(
        {pools, scene.CreateNode("ExplosionBasic", templates), 1, true, true});
    Platform::SetCurrentScene(&scene);
    scene.Activate();
    // Init follows the registration, so that the pool looked up by FxPool exists under the source
    // node's name.
    PoolManager::Init();
  }
  // The scene member is destroyed after this, so the global pointer must not keep referring to it.
  void TearDown() override { Platform::SetCurrentScene(nullptr); }

  PoolMono& FxPool() { return *PoolManager::poolMonos.at("ExplosionBasic"); }

  Platform::Scene scene{"game"};
  Platform::Node* pools = nullptr;
  TimedSweep sweep;
};

TEST_F(VFXObjectTest, AtItsCapAPoolReplaysItsOldestEffectAfresh) {
  FxPool().data.capped = true;
  VFXObject* vfx = PoolManager::GetVFX();
  vfx->Setup("ExplosionBasic", {1.0f, 0.0f, 0.0f});
  Platform::Node* node = vfx->transform;
  // With capped set, the single node in use is enough to reach this pool's cap.
  ASSERT_TRUE(FxPool().AtCap());
  EXPECT_EQ(PoolManager::VFXShowing(FxPool().Oldest()), vfx);
  vfx->timer = 0.5f;
  const auto generation = vfx->Generation();
  vfx->Replay("ExplosionBasic", {2.0f, 0.0f, 0.0f});
  EXPECT_EQ(vfx->transform, node);
  EXPECT_EQ(node->Position(), glm::vec3(2.0f, 0.0f, 0.0f));
  EXPECT_TRUE(node->ActiveInTree());
  EXPECT_FLOAT_EQ(vfx->timer, 2.5f);
  EXPECT_NE(vfx->Generation(), generation);
  // Still one node out and none waiting: the replay kept its node instead of returning it or
  // cloning another.
  EXPECT_EQ(FxPool().Actives().size(), 1u);
  EXPECT_EQ(FxPool().InactiveCount(), 0u);
  FxPool().data.capped = false;
  EXPECT_FALSE(FxPool().AtCap());
}

TEST_F(VFXObjectTest, SetupPlacesAndShowsThePooledNode) {
  VFXObject* vfx = PoolManager::GetVFX();
  vfx->Setup("ExplosionBasic", {1.0f, 2.0f, 3.0f});
  ASSERT_NE(vfx->transform, nullptr);
  EXPECT_EQ(vfx->transform->Position(), glm::vec3(1.0f, 2.0f, 3.0f));
  EXPECT_TRUE(vfx->transform->ActiveInTree());
  EXPECT_FLOAT_EQ(vfx->timer, 2.5f);
  EXPECT_THROW(vfx->Setup("NoSuchFx", {}), std::logic_error);
}

TEST_F(VFXObjectTest, EffectIsUpdated81TimesAtOneThirtySecondThenReleased) {
  VFXObject* vfx = PoolManager::GetVFX();
  vfx->Setup("ExplosionBasic", {});
  Platform::Node* node = vfx->transform;
  sweep.objects.push_back(vfx);
  // 2.5 s is 80 steps of 1/32 s, a fraction that floats hold exactly. Tick 80 leaves the timer at
  // 0, which is not finished; tick 81 takes it to -1/32, and the next one releases it.
  for (int tick = 1; tick <= 81; ++tick) {
    sweep.Tick(1.0f / 32.0f);
    ASSERT_EQ(sweep.objects.size(), 1u) << "released early, on tick " << tick;
  }
  EXPECT_FLOAT_EQ(vfx->timer, -1.0f / 32.0f);
  EXPECT_TRUE(node->ActiveFlag());
  sweep.Tick(1.0f / 32.0f);
  EXPECT_TRUE(sweep.objects.empty());
  EXPECT_FALSE(node->ActiveFlag());
  EXPECT_EQ(node->Parent(), pools);
  EXPECT_EQ(FxPool().InactiveCount(), 1u);
}

TEST_F(VFXObjectTest, FreshObjectIsUpdatedOnceBeforeItIsReleased) {
  VFXObject* vfx = PoolManager::GetVFX();
  EXPECT_FALSE(vfx->HasDone());
  sweep.objects.push_back(vfx);
  sweep.Tick(0.1f);
  EXPECT_EQ(sweep.objects.size(), 1u);
  sweep.Tick(0.1f);
  EXPECT_TRUE(sweep.objects.empty());
  EXPECT_EQ(PoolManager::vfxs.InactiveCount(), 1u);
}

// An owner ends the effect early; the sweep later finds it finished and destroys it again.
TEST_F(VFXObjectTest, EndedEarlyGoesBackToBothPoolsOnce) {
  VFXObject* vfx = PoolManager::GetVFX();
  vfx->Setup("ExplosionBasic", {});
  Platform::Node* node = vfx->transform;
  sweep.objects.push_back(vfx);
  sweep.Tick(0.1f);

  vfx->Destroy();
  // Destroy leaves the timer finished, which is how the sweep comes to drop its own pointer on the
  // next tick.
  EXPECT_TRUE(vfx->HasDone());
  sweep.Tick(0.1f);
  EXPECT_TRUE(sweep.objects.empty());
  EXPECT_EQ(FxPool().InactiveCount(), 1u);
  EXPECT_EQ(PoolManager::vfxs.InactiveCount(), 1u);

  // Taking two from each pool exposes a double return: an object queued twice would come out both
  // times.
  VFXObject* first = PoolManager::GetVFX();
  VFXObject* second = PoolManager::GetVFX();
  EXPECT_EQ(first, vfx);
  EXPECT_NE(second, vfx);
  EXPECT_EQ(PoolManager::GetObject("ExplosionBasic"), node);
  EXPECT_NE(PoolManager::GetObject("ExplosionBasic"), node);
}

TEST_F(VFXObjectTest, AdoptedNodeReturnsToItsOwnPool) {
  Platform::Node* boss = PoolManager::GetObject("ExplosionBasic");
  boss->SetActive(true);
  VFXObject* vfx = PoolManager::GetVFX();
  const auto before = vfx->Generation();
  // This form adopts a node that is already out and takes the duration from the caller instead of
  // the 2.5 s used for named effects.
  vfx->Setup(boss, 5.0f);
  EXPECT_NE(vfx->Generation(), before);  // an owner holding the old use can tell
  EXPECT_FLOAT_EQ(vfx->timer, 5.0f);
  vfx->Destroy();
  EXPECT_EQ(vfx->transform, nullptr);
  EXPECT_FALSE(boss->ActiveFlag());
  EXPECT_EQ(FxPool().InactiveCount(), 1u);
}

}  // namespace
}  // namespace Ostrel::Kv
