/*
 * Checks a gate through its whole life: built by Create from a pooled body and a pooled face,
 * moved and sunk, then returned by Destroy and built again. Two clocks are involved. Update(dt)
 * moves the gate along z, while the sink started by Hide advances only with the scene's Frame, so
 * tests that need both must drive both. Gate objects are reused, so many checks here are about
 * what must not carry over from one use to the next: the sink, the partner link, the label and the
 * position.
 */
#include "road/static_box.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "road/road_scene.h"

namespace Ostrel::Kv {
namespace {

using Testing::kBadColor;
using Testing::kGoodColor;
using Testing::kSummonFaceText;

class StaticBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The gates are held by the class and not by this fixture's scene, so those of an earlier test
    // are taken back before the new scene starts.
    StaticBox::ReclaimAll();
    road.Start();
  }

  static Platform::TextLabel* LabelOf(Platform::Node* node) {
    return node->GetComponent<Platform::TextLabel>();
  }
  // In the gate template the renderer sits on a "Mesh" node below children 3 and 4, hence the
  // extra step down.
  static Platform::Color FrameColor(const StaticBox& gate, int child) {
    return gate.tf->GetChild(child)->GetChild(0)->GetComponent<Platform::Renderer>()->GetColor(
        "_Color");
  }

  Testing::RoadScene road;
};

TEST_F(StaticBoxTest, FootprintComesFromChildZeroAndTouchingEdgesCountAsCrossing) {
  StaticBox* gate = StaticBox::Create({5.5f, 0.0f, 20.0f}, BuffType::Plus, 1);
  // Both are half extents of child 0, which the template scales to 11 x 1 x 2: 11 / 2 = 5.5 along
  // x, and 2 / 2 = 1 along z. So "height" is depth on the road, not y.
  EXPECT_FLOAT_EQ(gate->width, 5.5f);
  EXPECT_FLOAT_EQ(gate->height, 1.0f);
  EXPECT_EQ(gate->tf->Position(), glm::vec3(5.5f, 0.0f, 20.0f));

  // Gate spans x [0, 11], z [19, 21]; a squad 3 wide and 2 deep.
  struct Case {
    glm::vec3 squad;
    bool crossed;
  };
  const Case cases[] = {
      {{-1.5f, 0.0f, 20.0f}, true},    // right edge of the squad on the gate's left edge
      {{-1.51f, 0.0f, 20.0f}, false},  // just clear on x
      {{12.5f, 0.0f, 20.0f}, true},    // squad's left edge on the gate's right edge
      {{5.0f, 0.0f, 22.0f}, true},     // squad's near edge on the gate's far edge
      {{5.0f, 0.0f, 22.01f}, false},
      {{5.0f, 0.0f, 18.0f}, true},  // squad's far edge on the gate's near edge
      {{5.0f, 0.0f, 17.99f}, false},
      {{5.0f, 30.0f, 20.0f}, true},  // height plays no part
  };
  for (const Case& c : cases)
    EXPECT_EQ(gate->Check(c.squad, 3.0f, 2.0f), c.crossed)
        << "squad at " << c.squad.x << ", " << c.squad.z;
}

TEST_F(StaticBoxTest, EachKindGetsItsFaceLabelAndTint) {
  struct Case {
    BuffType type;
    int value;
    const char* pool;
    std::string label;  // face text (own node, or child 1 of a stat face)
    int icon;           // index into the registry's icons, -1 = none
    bool bad;
  };
  const Case cases[] = {
      {BuffType::Multifly, 2, "BuffMathText", "X2", -1, false},
      {BuffType::Plus, 1, "BuffMathText", "+1", -1, false},
      {BuffType::Divide, 2, "BuffMathText", "\u00F72", -1, true},
      {BuffType::Minus, 5, "BuffMathText", "-5", -1, true},
      {BuffType::FireRate, 1, "BuffStat", "50%", 0, false},
      {BuffType::Damage, 1, "BuffStat", "20%", 1, false},
      {BuffType::Crit, 1, "BuffStat", "30%", 2, false},
      {BuffType::PeneRate, 1, "BuffStat", "35%", 3, false},
      {BuffType::Turret, 1, "BuffTurret", kSummonFaceText, -1, false},
      {BuffType::Spike, 1, "BuffSpike", kSummonFaceText, -1, false},
      {BuffType::Wall, 1, "BuffWall", kSummonFaceText, -1, false},
      {BuffType::Mine, 1, "BuffMine", kSummonFaceText, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool + std::string(" ") + c.label);
    StaticBox* gate = StaticBox::Create({-5.5f, 0.0f, 50.0f}, c.type, c.value);
    EXPECT_EQ(gate->GetViewName(), c.pool);
    EXPECT_EQ(gate->viewObj->Name(), std::string(c.pool) + " [copy]");
    EXPECT_EQ(gate->viewObj->Parent(), gate->tf->GetChild(1));
    EXPECT_EQ(gate->viewObj->LocalPosition(), glm::vec3(0.0f));

    const bool stat = c.icon >= 0;
    Platform::Node* labelNode = stat ? gate->viewObj->GetChild(1) : gate->viewObj;
    EXPECT_EQ(LabelOf(labelNode)->GetText(), c.label);
    if (gate->viewObj->ChildCount() > 0) {
      const Platform::Sprite* shown =
          gate->viewObj->GetChild(0)->GetComponent<Platform::SpriteRenderer>()->GetSprite();
      // The template's sprite renderers start without a sprite, so null on a summon face shows
      // that Create left its icon alone.
      EXPECT_EQ(shown, stat ? road.icons[c.icon] : nullptr);
    }
    if (!stat && gate->viewObj->ChildCount() > 1) {  // summon faces keep their own texts
      EXPECT_EQ(LabelOf(gate->viewObj->GetChild(1))->GetText(), kSummonFaceText);
    }

    const Platform::Color& tint = c.bad ? kBadColor : kGoodColor;
    EXPECT_EQ(gate->tf->GetChild(2)->GetComponent<Platform::SpriteRenderer>()->GetColor(), tint);
    EXPECT_EQ(FrameColor(*gate, 3), tint);
    EXPECT_EQ(FrameColor(*gate, 4), tint);
    // A destroyed gate is the next one handed out, so the following kind is built on the same
    // object. FireRate directly after Minus would expose a red tint that Create failed to replace.
    gate->Destroy();
  }
}

TEST_F(StaticBoxTest, DriftsSixUnitsPerSecondAndSinksWhileDrifting) {
  StaticBox* gate = StaticBox::Create({5.5f, 0.0f, 20.0f}, BuffType::Plus, 1);
  gate->Update(0.5f);
  EXPECT_EQ(gate->Pos(), glm::vec3(5.5f, 0.0f, 17.0f));
  EXPECT_EQ(gate->tf->Position(), glm::vec3(5.5f, 0.0f, 17.0f));

  gate->Hide();
  EXPECT_TRUE(gate->IsHidden());
  for (int i = 0; i < 5; ++i) {
    // The sink takes 0.5 s, so the fifth step of 0.1 s is the first to report done. HasDone is
    // read before Update, which shows that Frame alone finishes the sink.
    road.Frame(0.1f);
    EXPECT_EQ(gate->HasDone(), i == 4) << "frame " << i;
    gate->Update(0.1f);  // the sweep keeps drifting a sinking gate
  }
  EXPECT_FLOAT_EQ(gate->tf->Position().y, -4.0f);
  // The sink owns y and the drift owns z: 17 - 5 x 0.1 x 6 = 14. If either wrote the whole
  // position, it would undo the other's movement.
  EXPECT_FLOAT_EQ(gate->tf->Position().z, 14.0f);
  EXPECT_FLOAT_EQ(gate->tf->Position().x, 5.5f);
}

TEST_F(StaticBoxTest, HidingAgainRestartsTheSinkInsteadOfEndingEarly) {
  StaticBox* gate = StaticBox::Create({5.5f, 0.0f, 20.0f}, BuffType::Plus, 1);
  gate->Hide();
  road.Frame(0.3f);
  gate->Hide();  // its partner was crossed while it was already sinking
  road.Frame(0.3f);
  // 0.6 s have passed since the first Hide, enough to finish a sink of 0.5 s, but only 0.3 s since
  // the second; the next 0.2 s complete it.
  EXPECT_FALSE(gate->HasDone());
  road.Frame(0.2f);
  EXPECT_TRUE(gate->HasDone());
}

TEST_F(StaticBoxTest, OutOfViewOnlyBeyondFifteenPastTheAnchor) {
  StaticBox* gate = StaticBox::Create({5.5f, 0.0f, -15.0f}, BuffType::Plus, 1);
  // The limit itself is still in view: -15 is not below 0 - 15, but it is below 0.01 - 15 =
  // -14.99.
  EXPECT_FALSE(gate->IsOutOfView(0.0f));
  EXPECT_TRUE(gate->IsOutOfView(0.01f));
}

TEST_F(StaticBoxTest, DestroyReturnsBothNodesAndAReusedGateStartsAfresh) {
  StaticBox* a = StaticBox::Create({5.5f, 0.0f, 20.0f}, BuffType::Minus, 3);
  StaticBox* b = StaticBox::Create({-5.5f, 0.0f, 20.0f}, BuffType::Plus, 1);
  a->linkedBox = Ref<StaticBox>(b);
  b->linkedBox = Ref<StaticBox>(a);
  Platform::Node* body = a->tf;
  Platform::Node* face = a->viewObj;
  a->Hide();
  road.Frame(0.2f);

  a->Destroy();
  EXPECT_FALSE(body->ActiveFlag());
  EXPECT_FALSE(face->ActiveFlag());
  EXPECT_EQ(body->Parent(), road.pools);
  EXPECT_EQ(face->Parent(), road.pools);
  EXPECT_EQ(road.Waiting("StaticBox"), 1u);
  // Only a's face is back; b has the same kind of face and still holds its own.
  EXPECT_EQ(road.Waiting("BuffMathText"), 1u);
  // The sweep still reads the crossed gate after destroying it.
  EXPECT_EQ(a->type, BuffType::Minus);
  EXPECT_EQ(a->value, 3);

  StaticBox* reused = StaticBox::Create({5.5f, 0.0f, 60.0f}, BuffType::Multifly, 2);
  ASSERT_EQ(reused, a);
  EXPECT_EQ(b->linkedBox.Get(), nullptr) << "a stale partner must not reach the new gate";
  EXPECT_FALSE(reused->IsHidden());
  EXPECT_EQ(reused->linkedBox.Get(), nullptr);
  EXPECT_EQ(reused->tf->Position(), glm::vec3(5.5f, 0.0f, 60.0f));
  EXPECT_EQ(LabelOf(reused->viewObj)->GetText(), "X2");
  // The old sink had 0.2 s behind it when the gate was destroyed, so 0.6 s more would finish it if
  // it were still running.
  for (int i = 0; i < 6; ++i) road.Frame(0.1f);
  EXPECT_FALSE(reused->HasDone()) << "the old sink must not finish the reused gate";
  EXPECT_FLOAT_EQ(reused->tf->Position().y, 0.0f);
}

TEST_F(StaticBoxTest, AMissingFacePoolIsNamedInTheError) {
  std::vector<PoolObject>& entries = road.registry->poolObjects;
  std::erase_if(entries,
                [](const PoolObject& e) { return e.sourceTemplate->Name() == "BuffMine"; });
  // Start has already built the pools, so they are built again from the shortened list.
  PoolManager::Init();
  // A plain throw check could not look at the message, which has to name the pool that is absent.
  // FAIL() returns from the test and throws nothing, so the handler below does not catch it.
  try {
    StaticBox::Create({0.0f, 0.0f, 0.0f}, BuffType::Mine);
    FAIL() << "expected an error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("BuffMine"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace Ostrel::Kv
