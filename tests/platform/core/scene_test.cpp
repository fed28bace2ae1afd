#include "platform/core/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {
namespace {

std::vector<std::string>* g_log = nullptr;

// Logs every callback with its node name, so the tests read the order directly.
struct Probe : Behaviour {
  Node* buddy = nullptr;
  int updates = 0;
  static void Describe(FieldList<Probe>& f) { f.Field("buddy", &Probe::buddy); }
  void Say(const char* what) { g_log->push_back(GetNode()->Name() + "." + what); }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override {
    ++updates;
    Say("Update");
  }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};

// Clones a sibling's template during its own Update, to check when the clone first updates.
struct Spawner : Behaviour {
  Node* prefab = nullptr;
  Node* spawned = nullptr;
  void Update() override {
    if (!spawned) spawned = GetNode()->GetScene()->Instantiate(*prefab);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Time::Reset();
    g_log = &log;
    TypeRegistry::Global().Add<Probe>("Probe");
    TypeRegistry::Global().Add<Spawner>("Spawner");
  }
  void Frame() {
    Time::BeginFrame(1.0f / 60.0f);
    scene.RunStarts();
    scene.RunUpdates();
    scene.Routines().Tick();
    scene.FlushDestroyed();
  }
  std::vector<std::string> log;
  Scene scene{"test"};
};

TEST_F(SceneTest, LoadOrderIsAwakeThenEnablePerObjectThenStartBeforeFirstUpdate) {
  Node* a = scene.CreateNode("A");
  a->AddComponent<Probe>();
  Node* b = scene.CreateNode("B", a);
  b->AddComponent<Probe>();
  Node* off = scene.CreateNode("Off");
  off->AddComponent<Probe>();
  off->SetActive(false);
  EXPECT_TRUE(log.empty()) << "nothing runs before the scene is activated";

  scene.Activate();
  EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "B.Update"}));
}

TEST_F(SceneTest, DeactivationFollowsTheHierarchyAndReactivationDoesNotWakeTwice) {
  Node* a = scene.CreateNode("A");
  Node* b = scene.CreateNode("B", a);
  auto* pb = b->AddComponent<Probe>();
  scene.Activate();
  Frame();
  log.clear();

  a->SetActive(false);
  EXPECT_FALSE(b->ActiveInHierarchy());
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"B.OnDisable"}));
  Frame();
  EXPECT_EQ(pb->updates, 1) << "an inactive script gets no Update";

  log.clear();
  a->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"B.OnEnable"}));
  Frame();
  EXPECT_EQ(pb->updates, 2);
}

TEST_F(SceneTest, ObjectFirstActivatedLateGetsAwakeEnableAndStart) {
  Node* late = scene.CreateNode("Late");
  late->AddComponent<Probe>();
  late->SetActive(false);
  scene.Activate();
  Frame();
  EXPECT_TRUE(log.empty());
  late->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"Late.Awake", "Late.OnEnable"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Late.Start", "Late.Update"}));
}

TEST_F(SceneTest, CloneIsNamedWithSuffixWakesAtOnceAndUpdatesFromTheNextFrame) {
  Node* prefab = scene.CreateNode("Zombie");
  prefab->SetActive(false);
  prefab->AddComponent<Probe>();
  Node* spawnerNode = scene.CreateNode("Spawner");
  auto* spawner = spawnerNode->AddComponent<Spawner>();
  spawner->prefab = prefab;
  prefab->SetActive(false);
  scene.Activate();

  Frame();
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(spawner->spawned->Name(), "Zombie(Clone)");
  EXPECT_EQ(spawner->spawned->Name().size() - std::string("Zombie").size(), 7u);
  // The template was inactive, so is its copy: nothing ran.
  EXPECT_TRUE(log.empty());
  spawner->spawned->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"Zombie(Clone).Awake", "Zombie(Clone).OnEnable"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Zombie(Clone).Start", "Zombie(Clone).Update"}));
}

TEST_F(SceneTest, ActiveCloneWakesAtOnceAndWaitsForTheNextFrameToUpdate) {
  Node* prefab = scene.CreateNode("Runner");
  prefab->AddComponent<Probe>();
  scene.Activate();
  Frame();
  log.clear();
  Node* copy = scene.Instantiate(*prefab);
  EXPECT_EQ(copy->Name(), "Runner(Clone)");
  EXPECT_EQ(log, (std::vector<std::string>{"Runner(Clone).Awake", "Runner(Clone).OnEnable"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Runner(Clone).Start", "Runner.Update",
                                           "Runner(Clone).Update"}));
}

TEST_F(SceneTest, CloneRepointsReferencesInsideTheCopiedTreeOnly) {
  Node* outside = scene.CreateNode("Outside");
  Node* prefab = scene.CreateNode("Soldier");
  Node* muzzle = scene.CreateNode("ShootTF", prefab);
  auto* inner = prefab->AddComponent<Probe>();
  inner->buddy = muzzle;
  auto* outer = muzzle->AddComponent<Probe>();
  outer->buddy = outside;
  prefab->SetLocalPosition({1, 2, 3});

  Node* copy = scene.Instantiate(*prefab);
  ASSERT_EQ(copy->ChildCount(), 1);
  EXPECT_EQ(copy->GetComponent<Probe>()->buddy, copy->GetChild(0));
  EXPECT_EQ(copy->GetChild(0)->GetComponent<Probe>()->buddy, outside);
  EXPECT_EQ(copy->GetChild(0)->Name(), "ShootTF");
  EXPECT_EQ(copy->LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(SceneTest, DestroyTakesEffectAtTheEndOfTheFrameWithChildren) {
  Node* a = scene.CreateNode("A");
  a->AddComponent<Probe>();
  Node* b = scene.CreateNode("B", a);
  b->AddComponent<Probe>();
  scene.Activate();
  Frame();
  log.clear();

  scene.Destroy(a);
  scene.Destroy(b);  // also going with its parent: must not be freed twice
  EXPECT_NE(scene.Find("A/B"), nullptr) << "still there until the frame ends";
  scene.FlushDestroyed();
  EXPECT_EQ(scene.Find("A"), nullptr);
  EXPECT_EQ(log,
            (std::vector<std::string>{"A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
  log.clear();
  Frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, FindsByPathAndFindsObjectsOfAKind) {
  Node* canvas = scene.CreateNode("Canvas");
  Node* home = scene.CreateNode("Home", canvas);
  Node* button = scene.CreateNode("EndlessButton", home);
  button->AddComponent<Probe>();
  Node* hidden = scene.CreateNode("Hidden", home);
  hidden->AddComponent<Probe>();
  hidden->SetActive(false);
  scene.Activate();

  EXPECT_EQ(scene.Find("Canvas/Home/EndlessButton"), button);
  EXPECT_EQ(scene.Find("Canvas/Home/Nope"), nullptr);
  EXPECT_EQ(home->Find("EndlessButton"), button);
  EXPECT_EQ(button->Path(), "Canvas/Home/EndlessButton");
  std::vector<Probe*> active;
  scene.FindObjectsOfType(active);
  EXPECT_EQ(active.size(), 1u);
  std::vector<Probe*> all;
  scene.FindObjectsOfType(all, true);
  EXPECT_EQ(all.size(), 2u);
  EXPECT_EQ(scene.FindObjectOfType<Probe>(), button->GetComponent<Probe>());
}

TEST_F(SceneTest, SceneTeardownDisablesAndDestroysEveryLiveScript) {
  {
    Scene local("local");
    Node* n = local.CreateNode("N");
    n->AddComponent<Probe>();
    local.Activate();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"N.Awake", "N.OnEnable", "N.OnDisable", "N.OnDestroy"}));
}

}  // namespace
}  // namespace Ostrel::Platform
