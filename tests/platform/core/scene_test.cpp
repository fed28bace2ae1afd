/*
 * Drives a Scene by hand, one frame at a time, and checks when its scripts are called and what
 * becomes of nodes that are copied, switched off or destroyed. Probe writes its callbacks to a
 * shared log, and the tests compare that log with the exact expected order, clearing it between
 * steps so that each comparison covers one step. Frame stands in for the main loop: starts,
 * updates, routines, then the removal of destroyed nodes. The order tests first build nodes and
 * then call Activate, since nothing is logged before that.
 */
#include "platform/core/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/time.h"
#include "platform/core/type_registry.h"

namespace Ostrel::Platform {
namespace {

// Reaches the running test's log from scripts that the scene creates itself and that therefore
// cannot be handed it. SetUp must set it before a Probe callback runs.
std::vector<std::string>* g_log = nullptr;

// Logs every callback with its node name, so the tests read the order directly.
struct Probe : Script {
  Node* buddy = nullptr;
  int updates = 0;
  static void Describe(FieldList<Probe>& f) { f.Field("buddy", &Probe::buddy); }
  // Uses the node's name at the time of the call, so a clone's entries carry its suffix and can be
  // told from the template's.
  void Say(const char* what) { g_log->push_back(GetNode()->Name() + "." + what); }
  void OnCreate() override { Say("OnCreate"); }
  void OnActivate() override { Say("OnActivate"); }
  void Start() override { Say("Start"); }
  void Update() override {
    ++updates;
    Say("Update");
  }
  void OnDeactivate() override { Say("OnDeactivate"); }
  void OnDestroy() override { Say("OnDestroy"); }
};

// Clones a sibling's template during its own Update, to check when the clone first updates.
struct Spawner : Script {
  Node* original = nullptr;
  Node* spawned = nullptr;
  void Update() override {
    // The check limits it to one copy; without it, a new clone would be made on each frame.
    if (!spawned) spawned = GetNode()->GetScene()->CopyNode(*original);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Time is global, so it is reset to keep one test's clock out of the next.
    Time::Reset();
    g_log = &log;
    TypeRegistry::Global().Add<Probe>("Probe");
    TypeRegistry::Global().Add<Spawner>("Spawner");
  }
  // Starts come before updates, so a script gets Start ahead of its first Update; one woken during
  // the updates has to wait for the next Frame to get either. Destroyed nodes go last, so they can
  // still be found for the rest of the frame.
  void Frame() {
    Time::BeginFrame(1.0f / 60.0f);
    scene.RunStarts();
    scene.RunUpdates();
    scene.Routines().Tick();
    scene.FlushDestroyed();
  }
  // Must stay declared before scene. Members are destroyed in reverse order, so the log is still
  // there when the scene's teardown makes the last Probe callbacks write to it.
  std::vector<std::string> log;
  Scene scene{"test"};
};

TEST_F(SceneTest, LoadOrderIsCreateThenActivatePerObjectThenStartBeforeFirstUpdate) {
  Node* a = scene.CreateNode("A");
  a->AddComponent<Probe>();
  Node* b = scene.CreateNode("B", a);
  b->AddComponent<Probe>();
  Node* off = scene.CreateNode("Off");
  off->AddComponent<Probe>();
  off->SetActive(false);
  EXPECT_TRUE(log.empty()) << "nothing runs before the scene is activated";

  scene.Activate();
  // A gets both callbacks before B gets its first. In the frame below it is the other way round:
  // both Starts come before either Update. Off is absent from both lists.
  EXPECT_EQ(log,
            (std::vector<std::string>{"A.OnCreate", "A.OnActivate", "B.OnCreate", "B.OnActivate"}));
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
  // The only Probe is on the child, so what is logged below comes from the parent's change
  // reaching B.
  auto* pb = b->AddComponent<Probe>();
  scene.Activate();
  Frame();
  log.clear();

  a->SetActive(false);
  EXPECT_FALSE(b->ActiveInTree());
  // B's own flag stays set while its effective state is false, which is how it comes back when
  // only A is switched on again.
  EXPECT_TRUE(b->ActiveFlag());
  EXPECT_EQ(log, (std::vector<std::string>{"B.OnDeactivate"}));
  Frame();
  EXPECT_EQ(pb->updates, 1) << "an inactive script gets no Update";

  log.clear();
  a->SetActive(true);
  // Only OnActivate comes back; OnCreate ran at load and is not repeated.
  EXPECT_EQ(log, (std::vector<std::string>{"B.OnActivate"}));
  Frame();
  EXPECT_EQ(pb->updates, 2);
}

TEST_F(SceneTest, ObjectFirstActivatedLateGetsCreateActivateAndStart) {
  Node* late = scene.CreateNode("Late");
  late->AddComponent<Probe>();
  late->SetActive(false);
  scene.Activate();
  Frame();
  EXPECT_TRUE(log.empty());
  late->SetActive(true);
  // Both callbacks run inside SetActive, before any frame. Start is held back until the next
  // Frame.
  EXPECT_EQ(log, (std::vector<std::string>{"Late.OnCreate", "Late.OnActivate"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Late.Start", "Late.Update"}));
}

TEST_F(SceneTest, CloneIsNamedWithSuffixWakesAtOnceAndUpdatesFromTheNextFrame) {
  Node* original = scene.CreateNode("Zombie");
  original->SetActive(false);
  original->AddComponent<Probe>();
  Node* spawnerNode = scene.CreateNode("Spawner");
  auto* spawner = spawnerNode->AddComponent<Spawner>();
  spawner->original = original;
  original->SetActive(false);
  scene.Activate();

  // The Spawner copies the template in the middle of this frame's updates, so the scene gains a
  // node while its scripts are being run.
  Frame();
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(spawner->spawned->Name(), "Zombie [copy]");
  // The suffix " [copy]" is 7 characters long, counting the leading space.
  EXPECT_EQ(spawner->spawned->Name().size() - std::string("Zombie").size(), 7u);
  // The template was inactive, so is its copy: nothing ran.
  EXPECT_TRUE(log.empty());
  spawner->spawned->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"Zombie [copy].OnCreate", "Zombie [copy].OnActivate"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"Zombie [copy].Start", "Zombie [copy].Update"}));
}

TEST_F(SceneTest, ActiveCloneWakesAtOnceAndWaitsForTheNextFrameToUpdate) {
  Node* original = scene.CreateNode("Runner");
  original->AddComponent<Probe>();
  scene.Activate();
  Frame();
  log.clear();
  Node* copy = scene.CopyNode(*original);
  EXPECT_EQ(copy->Name(), "Runner [copy]");
  EXPECT_EQ(log, (std::vector<std::string>{"Runner [copy].OnCreate", "Runner [copy].OnActivate"}));
  log.clear();
  Frame();
  // Runner had its Start in the earlier frame, so only the copy starts here; then both update, the
  // original first.
  EXPECT_EQ(log, (std::vector<std::string>{"Runner [copy].Start", "Runner.Update",
                                           "Runner [copy].Update"}));
}

TEST_F(SceneTest, CloneRepointsReferencesInsideTheCopiedTreeOnly) {
  Node* outside = scene.CreateNode("Outside");
  Node* original = scene.CreateNode("Soldier");
  Node* muzzle = scene.CreateNode("ShootTF", original);
  // One reference points inside the tree to be copied and the other points out of it. The first
  // must end at the copy's own child, the second must stay at Outside.
  auto* inner = original->AddComponent<Probe>();
  inner->buddy = muzzle;
  auto* outer = muzzle->AddComponent<Probe>();
  outer->buddy = outside;
  original->SetLocalPosition({1, 2, 3});

  Node* copy = scene.CopyNode(*original);
  ASSERT_EQ(copy->ChildCount(), 1);
  EXPECT_EQ(copy->GetComponent<Probe>()->buddy, copy->GetChild(0));
  EXPECT_EQ(copy->GetChild(0)->GetComponent<Probe>()->buddy, outside);
  // Only the root of a copy gets the suffix; children keep their names, so paths below the root
  // still work.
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
  // The whole tree is deactivated before any of it is destroyed, parent first both times. B
  // appears once in each half although it was queued both directly and through A.
  EXPECT_EQ(log, (std::vector<std::string>{"A.OnDeactivate", "B.OnDeactivate", "A.OnDestroy",
                                           "B.OnDestroy"}));
  log.clear();
  // A further frame shows that no list of scripts still holds the removed ones.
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
  // The default search skips Hidden, which is switched off; passing true includes it and gives
  // two.
  scene.FindObjectsOfType(active);
  EXPECT_EQ(active.size(), 1u);
  std::vector<Probe*> all;
  scene.FindObjectsOfType(all, true);
  EXPECT_EQ(all.size(), 2u);
  EXPECT_EQ(scene.FindScript<Probe>(), button->GetComponent<Probe>());
}

TEST_F(SceneTest, SceneTeardownDisablesAndDestroysEveryLiveScript) {
  {
    // The block ends this scene's life before the log is read. No frame runs, so there is no
    // Start, yet the closing pair of callbacks still comes.
    Scene local("local");
    Node* n = local.CreateNode("N");
    n->AddComponent<Probe>();
    local.Activate();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"N.OnCreate", "N.OnActivate", "N.OnDeactivate",
                                           "N.OnDestroy"}));
}

}  // namespace
}  // namespace Ostrel::Platform
