/*
 * Checks PoolManager from its settings to handing nodes out and taking them back. A PoolManager
 * component in the scene holds the entries, and Init turns them into pools that the static calls
 * then look up by name. The order matters: make the scene current, activate it so that the
 * registry is found, then call Init, and call it again after the entries change. The fixture
 * builds such a scene by hand; the later tests load theirs from JSON, and some cover pools of
 * plain objects with a capacity.
 */
#include "foundation/pool_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/game_types.h"
#include "combat/bullet.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"

namespace Ostrel::Kv {
namespace {

// Runs f and returns the message of the logic_error it throws. No error gives an empty string, in
// which a search for the expected text fails; exceptions of other kinds pass through and fail the
// test.
std::string ErrorOf(void (*f)()) {
  try {
    f();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

// A game scene in miniature: inactive templates, a pool root, and the registry.
class PoolManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    templates = scene.CreateNode("Templates");
    // Nodes below an inactive parent are not active in the tree, so activating the scene leaves
    // the templates dormant.
    templates->SetActive(false);
    pools = scene.CreateNode("Pools");
    registry = scene.CreateNode("PoolManager")->AddComponent<PoolManager>();
    Platform::SetCurrentScene(&scene);
  }
  // The scene is a member and is destroyed after this runs, so the global pointer to it is cleared
  // first.
  void TearDown() override { Platform::SetCurrentScene(nullptr); }

  // Makes an inactive template and an entry pointing to it. Nothing is pooled until Init runs, and
  // the pool is then found under the template's name.
  void AddPool(const std::string& name, int amount, bool forceParent = false) {
    registry->poolObjects.push_back(
        {pools, scene.CreateNode(name, templates), amount, forceParent, false});
  }
  void Start() {
    scene.Activate();
    PoolManager::Init();
  }

  Platform::Scene scene{"game"};
  // The scene owns these nodes and the component; the pointers only borrow them.
  Platform::Node* templates = nullptr;
  Platform::Node* pools = nullptr;
  PoolManager* registry = nullptr;
};

TEST_F(PoolManagerTest, InitBuildsOnePoolPerEntry) {
  AddPool("EnemyNormal", 2, true);
  AddPool("HPBar", 0);
  Start();
  EXPECT_EQ(PoolManager::Instance(), registry);
  EXPECT_NO_THROW(PoolManager::Instance()->PoolNamed("HPBar"));
  EXPECT_EQ(PoolManager::Instance()->PoolNamed("EnemyNormal").InactiveCount(), 2u);
  // Both children are the clones EnemyNormal made in advance; HPBar, with amount 0, has added none
  // yet.
  EXPECT_EQ(pools->ChildCount(), 2);

  Platform::Node* bar = PoolManager::GetObject("HPBar");  // amount 0: made on demand
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Name(), "HPBar [copy]");
  EXPECT_TRUE(bar->ActiveInTree());
  EXPECT_EQ(PoolManager::GetObject("NoSuchPool"), nullptr);
}

TEST_F(PoolManagerTest, ReturnedObjectWaitsInactiveUnderRootEvenIfMadeAtTopLevel) {
  AddPool("User", 0, false);
  Start();
  Platform::Node* user = PoolManager::GetObject("User");
  ASSERT_EQ(user->Parent(), nullptr);
  PoolManager::RetrieveObject(user);
  EXPECT_EQ(user->Parent(), pools);
  EXPECT_FALSE(user->ActiveFlag());
  // The pool started empty and has made one node, so getting the same pointer back shows reuse
  // instead of a second clone.
  EXPECT_EQ(PoolManager::GetObject("User"), user);
}

TEST_F(PoolManagerTest, ReturningTwiceQueuesOnce) {
  AddPool("ExplosionBasic", 0);
  Start();
  Platform::Node* fx = PoolManager::GetObject("ExplosionBasic");
  PoolManager::RetrieveObject(fx);
  PoolManager::RetrieveObject(fx);
  EXPECT_EQ(PoolManager::GetObject("ExplosionBasic"), fx);
  // Had the second return queued the node again, this call would hand it to a second user while
  // the first still holds it.
  EXPECT_NE(PoolManager::GetObject("ExplosionBasic"), fx);
}

// Lookups remember where a key was found; a key whose characters change in place, or a
// rebuilt registry, must still find the right pool.
TEST_F(PoolManagerTest, ALookupFollowsTheKeysCharactersAndARebuild) {
  AddPool("Bullet", 0);
  AddPool("Rocket", 0);
  Start();
  const PoolMono* bullets = PoolManager::FindPool("Bullet");
  const PoolMono* rockets = PoolManager::FindPool("Rocket");
  ASSERT_NE(bullets, nullptr);
  ASSERT_NE(rockets, nullptr);
  // Both names have six characters, so the string keeps its buffer and length and only the
  // characters differ. A lookup that remembered just the pointer and length would return the wrong
  // pool.
  std::string key = "Bullet";
  const char* chars = key.data();
  EXPECT_EQ(PoolManager::FindPool(key), bullets);
  key = "Rocket";
  ASSERT_EQ(key.data(), chars);  // same buffer, other name
  EXPECT_EQ(PoolManager::FindPool(key), rockets);
  key = "Rockets";
  EXPECT_EQ(PoolManager::FindPool(key), nullptr);
  // This view ends before the final s of the buffer and has no terminator there, so the lookup has
  // to respect the length of the view.
  EXPECT_EQ(PoolManager::FindPool(std::string_view(key).substr(0, 6)), rockets);

  // Init rebuilds from the entries as they now stand, and what was remembered for Rocket has to go
  // with its pool.
  registry->poolObjects.pop_back();
  PoolManager::Init();
  EXPECT_EQ(PoolManager::FindPool("Rocket"), nullptr);
  EXPECT_EQ(PoolManager::GetObject("Rocket"), nullptr);
  const PoolMono* rebuilt = PoolManager::FindPool("Bullet");
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(PoolManager::GetObject("Bullet")->Name(), "Bullet [copy]");
}

TEST_F(PoolManagerTest, MisconfigurationFailsNamingTheFix) {
  AddPool("Spike", 0);
  AddPool("Spike", 0);
  // Start is not used here because it calls Init itself, and the error would escape the test; Init
  // goes through ErrorOf instead.
  scene.Activate();
  const std::string duplicate = ErrorOf(&PoolManager::Init);
  EXPECT_NE(duplicate.find("two pools named 'Spike'"), std::string::npos) << duplicate;

  // A failed Init can be repeated once the entries are put right.
  registry->poolObjects.pop_back();
  PoolManager::Init();
  // A clone's name does not make it pooled: only the pool that made a node takes it back.
  Platform::Node* stray = scene.CreateNode("Turret [copy]");
  try {
    PoolManager::RetrieveObject(stray);
    FAIL() << "expected an error for a node no pool made";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("'Turret [copy]' is not a pooled clone"),
              std::string::npos)
        << e.what();
  }
  // A pool named Spike does exist, yet sharing its name is not enough for a node to be taken back.
  EXPECT_THROW(PoolManager::RetrieveObject(scene.CreateNode("Spike")), std::logic_error);
}

TEST(PoolManagerSceneTest, InitWithoutARegistryInTheSceneFails) {
  Platform::Scene scene("home");
  Platform::SetCurrentScene(&scene);
  EXPECT_NE(ErrorOf(&PoolManager::Init).find("no active PoolManager"), std::string::npos);
  Platform::SetCurrentScene(nullptr);
}

TEST(PoolManagerSceneTest, PoolsReadFromTheSceneFileAndGoWithTheScene) {
  RegisterGameTypes();
  {
    std::unique_ptr<Platform::Scene> scene = Platform::LoadSceneJson(R"({"nodes": [
      {"name": "Templates", "active": false, "children": [{"name": "BulletBasic"}]},
      {"name": "Pools"},
      {"name": "Registry", "components": [{"type": "PoolManager", "poolObjects": [
        {"root": "Pools", "sourceTemplate": "Templates/BulletBasic", "amount": 3,
         "forceParent": true, "forceActive": true}]}]}
    ]})",
                                                                     "scenes/pools.json");
    Platform::SetCurrentScene(scene.get());
    scene->Activate();
    PoolManager::Init();
    Platform::Node* bullet = PoolManager::GetObject("BulletBasic");
    ASSERT_NE(bullet, nullptr);
    // With forceParent the node sits under the root even while it is handed out; without it, as
    // for User above, a new clone has no parent.
    EXPECT_EQ(bullet->Parent(), scene->Find("Pools"));
    // With forceActive set in the entry, the node comes out with its own active flag off.
    EXPECT_FALSE(bullet->ActiveFlag());
    // Three were made in advance and one is out, which leaves two.
    EXPECT_EQ(PoolManager::Instance()->PoolNamed("BulletBasic").InactiveCount(), 2u);
  }
  // The registry went with its scene, and GetObject then answers nullptr instead of throwing.
  EXPECT_EQ(PoolManager::Instance(), nullptr);
  EXPECT_EQ(PoolManager::GetObject("BulletBasic"), nullptr);
}

// The scene's pool settings cap a pool of plain objects by name; a full pool names itself.
TEST(PoolManagerSceneTest, AnObjectPoolHoldsWhatTheSceneAllowsAndNamesItselfWhenFull) {
  RegisterGameTypes();
  std::unique_ptr<Platform::Scene> scene = Platform::LoadSceneJson(R"({"nodes": [
    {"name": "Registry", "components": [{"type": "PoolManager", "objectCapacities": [
      {"pool": "VFXObject", "capacity": 2}]}]}
  ]})",
                                                                   "scenes/caps.json");
  Platform::SetCurrentScene(scene.get());
  scene->Activate();
  PoolManager::Init();
  SlotPool<VFXObject>& effects = PoolManager::Objects<VFXObject>();
  VFXObject* first = effects.Get();
  effects.Get();
  try {
    // Both allowed objects are in use, so this third Get has to throw.
    effects.Get();
    ADD_FAILURE() << "a third effect fit into a pool of 2";
  } catch (const std::length_error& e) {
    EXPECT_NE(std::string(e.what()).find("pool 'VFXObject' is full at 2 objects"),
              std::string::npos)
        << e.what();
  }
  // The capacity limits the objects that exist, not the number of Get calls: a returned object
  // makes room for the next Get even in a full pool.
  effects.Retrieve(first);
  EXPECT_EQ(effects.Get(), first) << "a returned one is still handed out";
  // A pool the settings do not name grows freely.
  for (int i = 0; i < 50; ++i) PoolManager::Objects<Bullet>().Get();
  Platform::SetCurrentScene(nullptr);
}

TEST(PoolManagerSceneTest, BrokenCapacitySettingsAreRefusedWithTheFix) {
  struct Case {
    const char* entries;
    const char* error;
  };
  const Case cases[] = {
      {R"({"capacity": 3})", "names no pool"},
      {R"({"pool": "Bullet", "capacity": 3}, {"pool": "Bullet", "capacity": 4})",
       "two objectCapacities entries for pool 'Bullet'"},
  };
  RegisterGameTypes();
  for (const Case& c : cases) {
    // The broken entries are spliced into otherwise valid JSON. They load without error, and it is
    // Init that refuses them.
    std::unique_ptr<Platform::Scene> scene = Platform::LoadSceneJson(
        std::string(R"({"nodes": [{"name": "Registry", "components": [{"type": "PoolManager",
          "objectCapacities": [)") +
            c.entries + "]}]}]}",
        "scenes/caps.json");
    Platform::SetCurrentScene(scene.get());
    scene->Activate();
    EXPECT_NE(ErrorOf(&PoolManager::Init).find(c.error), std::string::npos) << c.entries;
    // The scene dies at the end of each pass, so it must stop being the current one before that.
    Platform::SetCurrentScene(nullptr);
  }
  // A count out of range is the scene loader's error, naming the field.
  EXPECT_THROW(Platform::LoadSceneJson(R"({"nodes": [{"name": "R", "components": [
    {"type": "PoolManager", "objectCapacities": [{"pool": "Bullet", "capacity": -1}]}]}]})",
                                       "scenes/caps.json"),
               Platform::SceneError);
}

}  // namespace
}  // namespace Ostrel::Kv
