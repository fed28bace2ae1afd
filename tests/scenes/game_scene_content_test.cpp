// The real game scene against what the code expects of scene content: every pool, the templates'
// children by index and name with the renderers they carry (and whether those are switched on),
// the camera rig, the road and the run's references. A hand-made fixture that sets this up
// itself cannot catch a scene that forgot it; these load assets/scenes/game.json.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "foundation/constant.h"
#include "foundation/pool_manager.h"
#include "horde/block_wall.h"
#include "platform/core/node.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/shadow_caster.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/ui/ui_text.h"
#include "road/road_loop.h"
#include "run/game_manager.h"
#include "squad/user_input.h"
#include "support/scene_content.h"

namespace Ostrel::Kv {
namespace {

using Platform::Node;
using Platform::Renderer;

// One scene is loaded for the whole suite and shared by all its tests, which only read it; a
// change made in one test would still be there in the next. No frame is ticked, so the tests see
// the content as the loader leaves it. The static helpers find a pool or its template by name, and
// the tests then check children by index, because that is how the game code reaches them.
class GameSceneContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Testing::RegisterSceneContent();
    scene = Platform::LoadSceneFile(std::string(REARGUARD_ASSETS_DIR) + "/scenes/game.json");
  }
  // The scene is released when the suite ends rather than during static destruction at program
  // exit.
  static void TearDownTestSuite() { scene.reset(); }

  // Pools are matched by the name of their template node, and the first match wins, so a duplicate
  // name would hide the later pool. Entries without a template are skipped. The result points into
  // the scene's own pool list and is valid only while the scene is loaded.
  static const PoolObject* PoolNamed(const std::string& name) {
    const auto* pools = scene->FindScript<PoolManager>(true);
    for (const PoolObject& p : pools->poolObjects)
      if (p.sourceTemplate && p.sourceTemplate->Name() == name) return &p;
    return nullptr;
  }
  // An unknown name gives nullptr, so tests assert the template before they go on to its children.
  static Node* TemplateOf(const std::string& name) {
    const PoolObject* p = PoolNamed(name);
    return p ? p->sourceTemplate : nullptr;
  }
  // A null node gives a null renderer, so a single null check on the result covers both a missing
  // node and a node without a renderer.
  static const Renderer* RendererOn(const Node* node) {
    return node ? node->GetComponent<Renderer>() : nullptr;
  }

  // Static because gtest builds a new fixture object for each test, while the suite's set-up and
  // tear-down run without one.
  static inline std::unique_ptr<Platform::Scene> scene;
};

// The check runs one way: each listed name must have a pool, while a pool beyond the list passes
// as long as its template's name is unique.
TEST_F(GameSceneContentTest, EveryPoolTheGameAsksForHasItsTemplateOnce) {
  const char* names[] = {
      PoolKey::User, PoolKey::UserDead, PoolKey::EnemyNormal, PoolKey::EnemyBoss, PoolKey::Enemy2D,
      PoolKey::EnemyDeadA, PoolKey::EnemyDeadB, PoolKey::BulletBasic, PoolKey::RocketBasic,
      PoolKey::ExplosionBasic, PoolKey::ExplosionRocket, PoolKey::StaticBox, PoolKey::MovingBox,
      PoolKey::BoxHP, PoolKey::Spike, PoolKey::LandingMine, PoolKey::Turret, PoolKey::BlockWall,
      PoolKey::ObstacleWall, PoolKey::BuffUser, PoolKey::HealthBarObject, PoolKey::HPLostObject,
      PoolKey::TurretExplosion, PoolKey::RestoreHealthFX, PoolKey::StatBuffFX, PoolKey::Grenade,
      // the gates' face pools
      "BuffMathText", "BuffStat", "BuffTurret", "BuffSpike", "BuffWall", "BuffMine"};
  std::set<std::string> seen;
  for (const PoolObject& p : scene->FindScript<PoolManager>(true)->poolObjects) {
    // This one stops the test because the following lines read the template's name; a missing root
    // is only recorded, so the remaining pools are still checked.
    ASSERT_NE(p.sourceTemplate, nullptr);
    // The insert reports false when the name is already in the set, which is how a second pool
    // with the same template name fails.
    EXPECT_TRUE(seen.insert(p.sourceTemplate->Name()).second) << p.sourceTemplate->Name();
    EXPECT_NE(p.root, nullptr) << p.sourceTemplate->Name();
  }
  for (const char* name : names) EXPECT_TRUE(seen.count(name)) << "no pool " << name;
}

// Each body the zombie switches on must be drawable once switched on: the zombie switches the
// body nodes, so a renderer left disabled in the template hides the whole horde.
TEST_F(GameSceneContentTest, OrdinaryZombieHasTwoEnabledBakedBodiesOnlyTheFirstShown) {
  const Node* zombie = TemplateOf(PoolKey::EnemyNormal);
  ASSERT_NE(zombie, nullptr);
  // The loop below reads children 0 and 1, so both have to exist first. Further children are
  // allowed.
  ASSERT_GE(zombie->ChildCount(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const Renderer* body = RendererOn(zombie->GetChild(i));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->Enabled());
    ASSERT_NE(body->SharedMaterial(), nullptr);
    EXPECT_EQ(body->SharedMaterial()->Name(), "UnitBaked");
    EXPECT_NE(zombie->GetChild(i)->GetComponent<Platform::ShadowCaster>(), nullptr);
  }
  // Index 0 is the approaching body and index 1 the engaged one. Exactly one may start active, or
  // a new zombie would show two bodies or none. The node's own flag is read, so the state of the
  // template's parents does not matter.
  EXPECT_TRUE(zombie->GetChild(0)->ActiveFlag()) << "the approach body shows from the start";
  EXPECT_FALSE(zombie->GetChild(1)->ActiveFlag()) << "the engaged body waits for engaging";
}

TEST_F(GameSceneContentTest, FiguresAndCorpsesCarryAnEnabledBakedBodyOnChildZero) {
  // These templates have no second body to switch to, so child 0 must be active as well as carry
  // an enabled renderer; either one missing would leave the figure unseen.
  for (const char* name :
       {PoolKey::Enemy2D, PoolKey::EnemyDeadA, PoolKey::EnemyDeadB, PoolKey::UserDead}) {
    SCOPED_TRACE(name);
    const Node* t = TemplateOf(name);
    ASSERT_NE(t, nullptr);
    const Renderer* body = RendererOn(t->GetChild(0));
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->Enabled());
    EXPECT_TRUE(t->GetChild(0)->ActiveFlag());
    ASSERT_NE(body->SharedMaterial(), nullptr);
    EXPECT_EQ(body->SharedMaterial()->Name(), "UnitBaked");
  }
}

TEST_F(GameSceneContentTest, SoldierHasItsBodyFirstAShootPointAndLivesUnderTheSquad) {
  const Node* soldier = TemplateOf(PoolKey::User);
  ASSERT_NE(soldier, nullptr);
  const Renderer* body = RendererOn(soldier->GetChild(0));
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->Enabled());
  EXPECT_NE(soldier->Find("ShootTF"), nullptr);
  // The root is compared as a node, not by name: soldiers must be pooled under the very node that
  // a lookup of UserGroup finds.
  EXPECT_EQ(PoolNamed(PoolKey::User)->root, scene->Find("UserGroup"));
  EXPECT_TRUE(PoolNamed(PoolKey::User)->forceParent);
}

TEST_F(GameSceneContentTest, BossHasItsStateMachineOnChildZeroWithRenderersBelow) {
  const Node* boss = TemplateOf(PoolKey::EnemyBoss);
  ASSERT_NE(boss, nullptr);
  // The animator belongs on child 0, not on the boss node itself, and the renderers are gathered
  // from that child downwards.
  const Node* rig = boss->GetChild(0);
  ASSERT_NE(rig, nullptr);
  EXPECT_NE(rig->GetComponent<Platform::Animator>(), nullptr);
  std::vector<Renderer*> renderers;
  rig->GetComponentsInChildren<Renderer>(renderers, true);
  // Without this check an empty list would let the loop below pass with nothing tested.
  ASSERT_FALSE(renderers.empty());
  for (const Renderer* r : renderers) EXPECT_TRUE(r->Enabled());
}

TEST_F(GameSceneContentTest, GateBodyHasItsFiveChildrenAndFacesTheirParts) {
  const Node* gate = TemplateOf(PoolKey::StaticBox);
  ASSERT_NE(gate, nullptr);
  // Children are addressed by index up to 4, so inserting or reordering one in the scene breaks
  // the gate even if all the parts are still there.
  ASSERT_GE(gate->ChildCount(), 5);
  EXPECT_GT(gate->GetChild(0)->LocalScale().x, 0.0f) << "child 0's scale is the footprint";
  EXPECT_GT(gate->GetChild(0)->LocalScale().z, 0.0f);
  EXPECT_NE(gate->GetChild(2)->GetComponent<Platform::SpriteRenderer>(), nullptr);
  // For these two the renderer sits one level deeper, on the child's own child 0, not on the child
  // itself.
  for (int i : {3, 4}) {
    const Renderer* r = RendererOn(gate->GetChild(i)->GetChild(0));
    ASSERT_NE(r, nullptr) << "child " << i << " carries a renderer on its child 0";
    EXPECT_TRUE(r->Enabled());
  }
  EXPECT_NE(TemplateOf("BuffMathText")->GetComponent<Platform::TextLabel>(), nullptr);
  // The order matters: child 0 is the icon and child 1 the percentage label. The layout test for
  // the stat gate reads them by the same indices.
  const Node* stat = TemplateOf("BuffStat");
  EXPECT_NE(stat->GetChild(0)->GetComponent<Platform::SpriteRenderer>(), nullptr);
  EXPECT_NE(stat->GetChild(1)->GetComponent<Platform::TextLabel>(), nullptr);
}

TEST_F(GameSceneContentTest, BoxAndMineCarryTheirRenderersWhereTheCodeLooks) {
  const Node* box = TemplateOf(PoolKey::MovingBox);
  ASSERT_NE(box, nullptr);
  EXPECT_GE(box->GetChild(0)->LocalScale().x, 1.0f) << "child 0's scale x counts the hit boxes";
  // The box keeps its renderer two levels down, on child 0 of child 1, because child 0 of the box
  // serves as the measure for the hit boxes. The mine has its renderer directly on child 0.
  const Renderer* boxBody = RendererOn(box->GetChild(1)->GetChild(0));
  ASSERT_NE(boxBody, nullptr);
  EXPECT_TRUE(boxBody->Enabled());
  const Renderer* mine = RendererOn(TemplateOf(PoolKey::LandingMine)->GetChild(0));
  ASSERT_NE(mine, nullptr);
  EXPECT_TRUE(mine->Enabled());
}

TEST_F(GameSceneContentTest, OverlayTemplatesHaveTheirNamedParts) {
  // These parts are looked up by name, so renaming a node breaks them while reordering does not.
  // The value nodes must also carry a text component; the bars only have to exist.
  const Node* bar = TemplateOf(PoolKey::HealthBarObject);
  for (const char* part : {"Main", "Extra"}) EXPECT_NE(bar->Find(part), nullptr) << part;
  EXPECT_NE(bar->Find("HpValue")->GetComponent<Platform::Text>(), nullptr);
  EXPECT_NE(TemplateOf(PoolKey::HPLostObject)->Find("Value")->GetComponent<Platform::Text>(),
            nullptr);
}

TEST_F(GameSceneContentTest, CameraSitsAtTheOriginOfARigThatCarriesTheAnchor) {
  const auto* run = scene->FindScript<GameManager>(true);
  ASSERT_NE(run, nullptr);
  ASSERT_NE(run->worldcam, nullptr);
  const Node* camera = run->worldcam->GetNode();
  ASSERT_NE(camera->Parent(), nullptr);
  EXPECT_EQ(camera->LocalPosition(), glm::vec3(0.0f)) << "every shake ends at local (0, 0, 0)";
  // Camera and anchor are siblings under the rig, so moving the camera's local position in a shake
  // leaves the anchor, and the distances read from it, alone.
  EXPECT_EQ(run->anchorTF->Parent(), camera->Parent()) << "the anchor moves with the rig";
  ASSERT_NE(run->startWall, nullptr);
  // The wall's PosZ is its node's z once the horde has built it.
  const float readyZ = run->startWall->GetNode()->Position().z - 3.0f;
  // A wall node at z = -9 would give -9 - 3 = -12, the one value ruled out here.
  EXPECT_NE(readyZ, -12.0f) << "the loading value divides by this";
  EXPECT_GT(run->anchorTF->Position().z, readyZ) << "the run starts with a loading stretch";
  // The squad node and the anchor start level with each other: distances are the anchor's.
  EXPECT_FLOAT_EQ(run->anchorTF->Position().z, scene->Find("UserGroup")->Position().z);
}

// Steering follows the finger's column; the joystick would only mislead, so it stays hidden.
TEST_F(GameSceneContentTest, JoystickNodeIsInactiveSoEveryTouchOffControlsSteers) {
  const auto* run = scene->FindScript<GameManager>(true);
  // The run must still hold its input script even though the script's node is hidden. Either the
  // node itself or a parent may be inactive.
  ASSERT_NE(run->input, nullptr);
  EXPECT_FALSE(run->input->GetNode()->ActiveInTree());
}

TEST_F(GameSceneContentTest, RoadIsALoopOfEqualPiecesThatFollowsTheRig) {
  const auto* road = scene->FindScript<RoadLoop>(true);
  ASSERT_NE(road, nullptr);
  const auto* run = scene->FindScript<GameManager>(true);
  // The road follows the camera's parent, not the camera, whose local position changes during a
  // shake.
  EXPECT_EQ(road->viewTF, run->worldcam->GetNode()->Parent());
  const Node* node = road->GetNode();
  ASSERT_GE(node->ChildCount(), 2);
  for (int i = 0; i < node->ChildCount(); ++i) {
    const Node* piece = node->GetChild(i);
    // Each piece is stretched to exactly the length the loop steps by; a shorter one would leave a
    // gap and a longer one would overlap its neighbour.
    EXPECT_FLOAT_EQ(piece->LocalScale().z, road->pieceLength) << piece->Name();
    EXPECT_FLOAT_EQ(piece->LocalScale().x, Constant::ROAD_WIDTH) << piece->Name();
    ASSERT_NE(RendererOn(piece), nullptr);
    EXPECT_EQ(RendererOn(piece)->Mesh(), "Road");
  }
  const glm::vec2 covered = road->Covered();
  // The covered stretch must equal the sum of the pieces: four pieces of length 50, for example,
  // have to span 200.
  EXPECT_FLOAT_EQ(covered.y - covered.x, road->pieceLength * node->ChildCount()) << "no gaps";
}

}  // namespace
}  // namespace Ostrel::Kv
