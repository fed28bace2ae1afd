/*
 * Checks node poses, the rotation helpers and the parent-child bookkeeping. Poses are compared
 * within 1e-4, also after round trips through a turned parent. The longest test keeps a pool of
 * copied nodes and changes the hierarchy step by step, comparing each node's stored count of
 * active children with a fresh recount, so a change that forgets to update the count shows at the
 * step that caused it.
 */
#include "platform/core/node.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/scene.h"

namespace Ostrel::Platform {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(NodeTest, WorldTransformComposesParentPoseAndSurvivesReparenting) {
  Scene scene("t");
  Node* rig = scene.CreateNode("Rig");
  rig->SetLocalPosition({0, 0, -10});
  rig->SetLocalEulerAngles({0, 90, 0});
  Node* cam = scene.CreateNode("Camera", rig);
  cam->SetLocalPosition({0, 0, 2});  // 2 ahead along the rig's forward (+x after the turn)

  // The turn carries the local (0, 0, 2) to (2, 0, 0); adding the rig's (0, 0, -10) gives (2, 0,
  // -10).
  ExpectNear(cam->Position(), {2, 0, -10});
  ExpectNear(cam->Forward(), {1, 0, 0});
  cam->SetPosition({5, 1, -10});
  // Setting a world position goes back through the parent: the offset from the rig is (5, 1, 0),
  // and world x is the rig's forward, so it becomes (0, 1, 5).
  ExpectNear(cam->LocalPosition(), {0, 1, 5});

  cam->SetParent(nullptr, true);
  ExpectNear(cam->Position(), {5, 1, -10});
  ExpectNear(cam->Forward(), {1, 0, 0});
  // With false the local numbers are kept, not the place: at top level they were (5, 1, -10), and
  // under the rig they stay so.
  cam->SetParent(rig, false);
  ExpectNear(cam->LocalPosition(), {5, 1, -10});
}

TEST(NodeTest, EulerAnglesApplyZThenXThenYAboutParentAxes) {
  // Pitch down 90 first, then turn 90 about y: forward ends up pointing down, and the node's up
  // (which pitch turned to +z) is carried by the turn to +x.
  const glm::quat q = Math::EulerToQuat({90, 90, 0});
  ExpectNear(q * glm::vec3(0, 0, 1), {0, -1, 0});
  ExpectNear(q * glm::vec3(0, 1, 0), {1, 0, 0});
  ExpectNear(Math::QuatToEuler(Math::EulerToQuat({10, 20, 30})), {10, 20, 30});
  // A negative angle comes back as its positive equivalent, so -10 returns as 350.
  ExpectNear(Math::QuatToEuler(Math::EulerToQuat({-10, 200, 0})), {350, 200, 0});
}

TEST(NodeTest, LookRotationKeepsForwardAndUpAndHandlesZero) {
  const glm::quat q = Math::LookRotation({1, 0, 0});
  ExpectNear(q * glm::vec3(0, 0, 1), {1, 0, 0});
  ExpectNear(q * glm::vec3(0, 1, 0), {0, 1, 0});
  const glm::quat back = Math::LookRotation({0, 0, -1});
  ExpectNear(back * glm::vec3(1, 0, 0), {-1, 0, 0});
  const glm::quat none = Math::LookRotation({0, 0, 0});
  EXPECT_EQ(none, glm::quat(1, 0, 0, 0));
  // Straight down leaves no unique up direction, so just forward is checked.
  const glm::quat down = Math::LookRotation({0, -1, 0});
  ExpectNear(down * glm::vec3(0, 0, 1), {0, -1, 0});
}

TEST(NodeTest, NormaliseOfATinyVectorIsZero) {
  EXPECT_EQ(Math::Normalize({1e-6f, 0, 0}), glm::vec3(0));
  ExpectNear(Math::Normalize({0, 3, 4}), {0, 0.6f, 0.8f});
}

TEST(NodeTest, ChildrenByIndexAndNameAndNoCycles) {
  Scene scene("t");
  Node* box = scene.CreateNode("StaticBox");
  for (const char* n : {"Body", "Label", "Icon", "Glow", "Base"}) scene.CreateNode(n, box);
  EXPECT_EQ(box->ChildCount(), 5);
  EXPECT_EQ(box->GetChild(2)->Name(), "Icon");
  EXPECT_EQ(box->GetChild(5), nullptr);
  EXPECT_EQ(box->Find("Glow")->SiblingIndex(), 3);
  box->SetParent(box->GetChild(0));
  EXPECT_EQ(box->Parent(), nullptr) << "a node cannot become its own descendant";
}

// Every node's count of flagged children, recounted from scratch.
void ExpectCountsExact(const Node& node) {
  int flagged = 0;
  for (int i = 0; i < node.ChildCount(); ++i) {
    // Counts the child's own flag, whether or not its parents are active, as the stored count
    // must.
    flagged += node.GetChild(i)->ActiveFlag() ? 1 : 0;
    ExpectCountsExact(*node.GetChild(i));
  }
  EXPECT_EQ(node.ActiveChildCount(), flagged) << node.Path();
}

void ExpectCountsExact(const Scene& scene) {
  for (const auto& root : scene.Roots()) ExpectCountsExact(*root);
}

TEST(NodeTest, ActiveChildCountStaysExactThroughEveryHierarchyChange) {
  Scene scene("t");
  Node* pool = scene.CreateNode("Pool");
  Node* other = scene.CreateNode("Other");
  Node* prototype = scene.CreateNode("Zombie", pool);
  scene.CreateNode("Body", prototype);
  scene.CreateNode("Shadow", prototype)->SetActive(false);
  // The copies inherit this flag, so the pool starts with four more inactive children and a count
  // of 0.
  prototype->SetActive(false);
  scene.Activate();
  std::vector<Node*> copies;
  for (int i = 0; i < 4; ++i) copies.push_back(scene.CopyNode(*prototype, pool));
  EXPECT_EQ(copies[0]->ActiveChildCount(), 1) << "a copy counts as its original does";
  EXPECT_EQ(pool->ActiveChildCount(), 0);

  struct Step {
    const char* what;
    std::function<void()> change;
    int poolCount;
    int otherCount;
  };
  // The steps build on each other, so their order matters. Switching the pool itself off leaves
  // its count at 1, as its children keep their own flags.
  const Step steps[] = {
      {"taken from the pool", [&] { copies[1]->SetActive(true); }, 1, 0},
      {"set active twice", [&] { copies[1]->SetActive(true); }, 1, 0},
      {"another taken", [&] { copies[3]->SetActive(true); }, 2, 0},
      {"moved with its flag", [&] { copies[3]->SetParent(other); }, 1, 1},
      {"inactive one moved", [&] { copies[0]->SetParent(other, false); }, 1, 1},
      {"made top level", [&] { copies[3]->SetParent(nullptr); }, 1, 0},
      {"back under the pool", [&] { copies[3]->SetParent(pool); }, 2, 0},
      {"returned", [&] { copies[1]->SetActive(false); }, 1, 0},
      {"parent switched off", [&] { pool->SetActive(false); }, 1, 0},
      {"parent back on", [&] { pool->SetActive(true); }, 1, 0},
      {"created active", [&] { scene.CreateNode("New", other); }, 1, 1},
      {"copied active", [&] { scene.CopyNode(*copies[3], other); }, 1, 2},
      {"active one destroyed",
       [&] {
         scene.Destroy(copies[3]);
         scene.FlushDestroyed();
       },
       0, 2},
      {"destroyed with its parent",
       [&] {
         // The child goes on its own and again with its parent in one flush, so it must not be
         // counted off twice.
         scene.Destroy(other->GetChild(0));
         scene.Destroy(other);
         scene.FlushDestroyed();
       },
       0, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(pool->ActiveChildCount(), step.poolCount);
    // A 0 here skips the direct check, since the last step frees the node and leaves the pointer
    // dangling; while the node lives, the recount below still covers it.
    if (step.otherCount) {
      EXPECT_EQ(other->ActiveChildCount(), step.otherCount);
    }
    ExpectCountsExact(scene);
  }
}

}  // namespace
}  // namespace Ostrel::Platform
