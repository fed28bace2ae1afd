#include "horde/fake_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "horde/horde_run_scene.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {
namespace {

class FakeGroupTest : public Testing::HordeRunScene {};

TEST_F(FakeGroupTest, SeventeenLinesOfThirtyJitteredFiguresAcrossTheRoad) {
  FakeGroup crowd;
  EXPECT_EQ(crowd.position, glm::vec3(0.0f, 0.0f, kCrowdStartZ));
  ASSERT_EQ(crowd.Lines(), 17);
  ASSERT_EQ(crowd.Figures(), 17 * 30);
  EXPECT_FLOAT_EQ(crowd.lineX.front(), -8.5f);
  EXPECT_NEAR(crowd.lineX.back(), 9.1f, 1e-4f);
  std::set<const Platform::Node*> nodes;
  for (int line = 0; line < crowd.Lines(); ++line) {
    EXPECT_NEAR(crowd.lineX[line], -8.5f + 1.1f * static_cast<float>(line), 1e-4f);
    for (int k = 0; k < FakeGroup::Length; ++k) {
      const int i = FakeGroup::Slot(line, k);
      const float slotZ = kCrowdStartZ + 1.5f * static_cast<float>(k);
      EXPECT_LE(std::abs(crowd.offset[i].x), 1.5f);
      EXPECT_LE(std::abs(crowd.offset[i].z), 0.8f);
      EXPECT_FLOAT_EQ(crowd.lPos[i].x,
                      std::clamp(crowd.lineX[line] + crowd.offset[i].x, -9.5f, 9.5f));
      EXPECT_FLOAT_EQ(crowd.lPos[i].z, slotZ + crowd.offset[i].z);
      EXPECT_EQ(crowd.wPos[i], crowd.lPos[i]);
      EXPECT_EQ(crowd.originX[i], crowd.lPos[i].x);
      EXPECT_TRUE(crowd.dir[i] == 1.0f || crowd.dir[i] == -1.0f);
      EXPECT_GE(crowd.spd[i], 0.4f);
      EXPECT_LE(crowd.spd[i], 0.6f);
      EXPECT_EQ(crowd.node[i]->Position(), crowd.wPos[i]);
      nodes.insert(crowd.node[i]);
    }
  }
  EXPECT_EQ(nodes.size(), 17u * 30u);  // a node of its own for every figure
}

TEST_F(FakeGroupTest, CrowdHeadsBehindTheWaveAndFallsFurtherBackWhileLinesLead) {
  struct Case {
    float wavePosZ, lineMinZ, expected;
  };
  for (const Case& c : std::vector<Case>{{20.0f, 13.0f, 18.0f},  // w - 3 -> w + 2
                                         {20.0f, 16.0f, 16.0f},
                                         {20.0f, 30.0f, 16.0f},
                                         {20.0f, 15.5f, 15.5f}})
    EXPECT_FLOAT_EQ(FakeGroup::TargetZ(c.wavePosZ, c.lineMinZ), c.expected) << c.lineMinZ;
}

TEST_F(FakeGroupTest, UpdateGlidesCrowdAndFiguresAndKeepsTheLowestFront) {
  FakeGroup crowd;
  const int i = FakeGroup::Slot(3, 5);
  const glm::vec3 lPos = crowd.lPos[i];
  const glm::vec3 wPos = crowd.wPos[i];
  const float sway = crowd.dir[i] * crowd.spd[i];
  crowd.Update(0.1f, 20.0f);  // w = 16 and lineMinZ 0: the crowd heads for 16 + 15
  const float z = kCrowdStartZ + 0.2f * (31.0f - kCrowdStartZ);
  EXPECT_FLOAT_EQ(crowd.position.z, z);

  glm::vec3 slot = lPos + crowd.position;
  slot.x += sway * 0.1f;
  const glm::vec3 expected = wPos + (slot - wPos) * 0.05f;
  EXPECT_NEAR(crowd.wPos[i].x, expected.x, 1e-5f);
  EXPECT_NEAR(crowd.wPos[i].z, expected.z, 1e-4f);
  EXPECT_EQ(crowd.node[i]->Position(), crowd.wPos[i]);
  EXPECT_EQ(crowd.lineMinZ, 0.0f);  // starts at 0 and never grows

  crowd.lineMinZ = 1000.0f;
  crowd.Update(0.1f, 20.0f);
  float lowest = 1000.0f;
  for (int line = 0; line < crowd.Lines(); ++line)
    lowest = std::min(lowest, crowd.wPos[FakeGroup::Slot(line, 0)].z);
  EXPECT_EQ(crowd.lineMinZ, lowest);
}

TEST_F(FakeGroupTest, SwayTurnsBackBeyondATenthOfAUnit) {
  FakeGroup crowd;
  const int i = FakeGroup::Slot(8, 0);
  crowd.lPos[i].x = crowd.originX[i] + 0.2f;
  crowd.dir[i] = 1.0f;
  crowd.Update(0.01f, 20.0f);
  EXPECT_EQ(crowd.dir[i], -1.0f);
  crowd.lPos[i].x = crowd.originX[i] - 0.2f;
  crowd.Update(0.01f, 20.0f);
  EXPECT_EQ(crowd.dir[i], 1.0f);
  crowd.lPos[i].x = crowd.originX[i];
  crowd.Update(0.01f, 20.0f);
  EXPECT_EQ(crowd.dir[i], 1.0f);
}

TEST_F(FakeGroupTest, GetPosHandsOutAFrontFigureAndSendsItToTheBack) {
  FakeGroup crowd;
  crowd.Update(0.5f, 20.0f);  // let the figures drift off their slots
  const std::vector<Platform::Node*> node = crowd.node;
  const std::vector<glm::vec3> wPos = crowd.wPos;
  const std::vector<glm::vec3> lPos = crowd.lPos;
  const std::vector<glm::vec3> offset = crowd.offset;
  const std::vector<float> originX = crowd.originX;
  const glm::vec3 spawn = crowd.GetPos();

  int changed = -1;
  for (int line = 0; line < crowd.Lines(); ++line)
    if (crowd.node[FakeGroup::Slot(line, 0)] != node[FakeGroup::Slot(line, 0)]) changed = line;
  ASSERT_GE(changed, 0);
  const int front = FakeGroup::Slot(changed, 0);
  const int back = FakeGroup::Slot(changed, FakeGroup::Length - 1);
  EXPECT_EQ(spawn, wPos[front]);
  for (int i = front; i < back; ++i) {
    EXPECT_EQ(crowd.node[i], node[i + 1]) << i;
    EXPECT_EQ(crowd.wPos[i], wPos[i + 1]) << i;
    EXPECT_EQ(crowd.originX[i], originX[i]) << i;  // sway centre stays
    EXPECT_FLOAT_EQ(crowd.lPos[i].z, lPos[i].z - offset[i].z + crowd.offset[i].z);
    EXPECT_GE(crowd.lPos[i].x, -9.5f);
    EXPECT_LE(crowd.lPos[i].x, 9.5f);
  }
  EXPECT_EQ(crowd.node[back], node[front]);
  EXPECT_EQ(crowd.wPos[back], wPos[back] + glm::vec3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(crowd.node[back]->Position(), crowd.wPos[back]);
  for (int line = 0; line < crowd.Lines(); ++line) {
    if (line == changed) continue;
    EXPECT_EQ(crowd.node[FakeGroup::Slot(line, 0)], node[FakeGroup::Slot(line, 0)]);
  }
}

}  // namespace
}  // namespace Ostrel::Kv
