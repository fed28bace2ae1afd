/*
 * Checks how the crowd's lines of figures are laid out, how they glide after the wave and sway,
 * and how a front figure's place is handed out as a spawn point. Update moves the crowd first and
 * then each figure towards its slot; lineMinZ, gathered from the front figures, feeds back into
 * where the crowd heads next. Figures and lines are copied before some steps because the crowd
 * changes them in place.
 */
#include "horde/fake_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "horde/fake_group_line.h"
#include "horde/horde_run_scene.h"
#include "platform/core/child_mover.h"
#include "platform/core/node.h"

namespace Ostrel::Kv {
namespace {

class FakeGroupTest : public Testing::HordeRunScene {};

TEST_F(FakeGroupTest, SeventeenLinesOfThirtyJitteredFiguresAcrossTheRoad) {
  FakeGroup crowd;
  EXPECT_EQ(crowd.position, glm::vec3(0.0f, 0.0f, kCrowdStartZ));
  ASSERT_EQ(crowd.lines.size(), 17u);
  EXPECT_FLOAT_EQ(crowd.lines.front().posX, -8.5f);
  EXPECT_NEAR(crowd.lines.back().posX, 9.1f, 1e-4f);
  for (std::size_t i = 0; i < crowd.lines.size(); ++i) {
    const FakeGroup::Line& line = crowd.lines[i];
    EXPECT_NEAR(line.posX, -8.5f + 1.1f * static_cast<float>(i), 1e-4f);
    ASSERT_EQ(line.units.size(), 30u);
    ASSERT_EQ(line.posZs.size(), 30u);
    for (std::size_t k = 0; k < line.units.size(); ++k) {
      const FakeGroup::Unit& u = line.units[k];
      const float slotZ = kCrowdStartZ + 1.5f * static_cast<float>(k);
      EXPECT_FLOAT_EQ(line.posZs[k], slotZ);
      EXPECT_LE(std::abs(u.offset.x), 1.5f);
      EXPECT_LE(std::abs(u.offset.z), 0.8f);
      // The jitter can reach past the limits: a line at -8.5 with an offset of -1.5 gives -10 and
      // is held at -9.5.
      EXPECT_FLOAT_EQ(u.lPos.x, std::clamp(line.posX + u.offset.x, -9.5f, 9.5f));
      EXPECT_FLOAT_EQ(u.lPos.z, slotZ + u.offset.z);
      EXPECT_EQ(u.wPos, u.lPos);
      EXPECT_EQ(u.originX, u.lPos.x);
      EXPECT_TRUE(u.dir == 1.0f || u.dir == -1.0f);
      EXPECT_GE(u.spd, 0.4f);
      EXPECT_LE(u.spd, 0.6f);
      EXPECT_EQ(u.tf->Position(), u.wPos);
    }
  }
}

TEST_F(FakeGroupTest, CrowdHeadsBehindTheWaveAndFallsFurtherBackWhileLinesLead) {
  struct Case {
    float wavePosZ, lineMinZ, expected;
  };
  // For a wave at 20, w is 16. The rows fit w + (w - lineMinZ) - 1 while lineMinZ is below w (13
  // gives 18, 15.5 gives 15.5) and plain w from there on.
  for (const Case& c : std::vector<Case>{{20.0f, 13.0f, 18.0f},  // w - 3 -> w + 2
                                         {20.0f, 16.0f, 16.0f},
                                         {20.0f, 30.0f, 16.0f},
                                         {20.0f, 15.5f, 15.5f}})
    EXPECT_FLOAT_EQ(FakeGroup::TargetZ(c.wavePosZ, c.lineMinZ), c.expected) << c.lineMinZ;
}

TEST_F(FakeGroupTest, UpdateGlidesCrowdAndFiguresAndKeepsTheLowestFront) {
  FakeGroup crowd;
  const FakeGroup::Unit before = crowd.lines[3].units[5];
  crowd.Update(0.1f, 20.0f);  // w = 16 and lineMinZ 0: the crowd heads for 16 + 15
  // The crowd covers 2 x dt of the way to its goal, here a fifth.
  const float z = kCrowdStartZ + 0.2f * (31.0f - kCrowdStartZ);
  EXPECT_FLOAT_EQ(crowd.position.z, z);

  const FakeGroup::Unit& after = crowd.lines[3].units[5];
  glm::vec3 slot = before.lPos + crowd.position;
  slot.x += before.dir * before.spd * 0.1f;
  // Figures follow more slowly, 0.5 x dt of the way, and aim at a slot built on the crowd's
  // already moved position.
  const glm::vec3 expected = before.wPos + (slot - before.wPos) * 0.05f;
  EXPECT_NEAR(after.wPos.x, expected.x, 1e-5f);
  EXPECT_NEAR(after.wPos.z, expected.z, 1e-4f);
  EXPECT_EQ(after.tf->Position(), after.wPos);
  for (const FakeGroup::Line& line : crowd.lines) EXPECT_EQ(line.minZ, line.units[0].wPos.z);
  EXPECT_EQ(crowd.lineMinZ, 0.0f);  // starts at 0 and never grows

  // Set far above the figures so that the minimum can drop to a real front.
  crowd.lineMinZ = 1000.0f;
  crowd.Update(0.1f, 20.0f);
  float lowest = 1000.0f;
  for (const FakeGroup::Line& line : crowd.lines) lowest = std::min(lowest, line.minZ);
  EXPECT_EQ(crowd.lineMinZ, lowest);
}

TEST_F(FakeGroupTest, SwayTurnsBackBeyondATenthOfAUnit) {
  FakeGroup crowd;
  FakeGroup::Unit& u = crowd.lines[8].units[0];
  const Platform::ChildMover nodes(u.tf->Parent());
  // 0.2 is past the limit, and a step of at most 0.6 x 0.01 = 0.006 cannot bring it back within
  // 0.1, so the direction has to flip.
  u.lPos.x = u.originX + 0.2f;
  u.dir = 1.0f;
  u.Update(0.01f, FakeGroup::Unit::Glide(0.01f), crowd.position, nodes);
  EXPECT_EQ(u.dir, -1.0f);
  u.lPos.x = u.originX - 0.2f;
  u.Update(0.01f, FakeGroup::Unit::Glide(0.01f), crowd.position, nodes);
  EXPECT_EQ(u.dir, 1.0f);
  u.lPos.x = u.originX;
  u.Update(0.01f, FakeGroup::Unit::Glide(0.01f), crowd.position, nodes);
  EXPECT_EQ(u.dir, 1.0f);
}

TEST_F(FakeGroupTest, GetPosHandsOutAFrontFigureAndSendsItToTheBack) {
  FakeGroup crowd;
  crowd.Update(0.5f, 20.0f);  // let the figures drift off their slots
  const std::vector<FakeGroup::Line> before = crowd.lines;
  const glm::vec3 spawn = crowd.GetPos();

  int changed = -1;
  // GetPos picks the line itself, so the test finds it by the front node that differs.
  for (std::size_t i = 0; i < before.size(); ++i)
    if (crowd.lines[i].units[0].tf != before[i].units[0].tf) changed = static_cast<int>(i);
  ASSERT_GE(changed, 0);
  const FakeGroup::Line& was = before[changed];
  const FakeGroup::Line& now = crowd.lines[changed];
  EXPECT_EQ(spawn, was.units[0].wPos);
  for (std::size_t k = 0; k + 1 < now.units.size(); ++k) {
    EXPECT_EQ(now.units[k].tf, was.units[k + 1].tf) << k;
    // Node and displayed position move up one place together while the slot keeps its own sway
    // centre and base z, so a figure glides to its new slot instead of jumping.
    EXPECT_EQ(now.units[k].wPos, was.units[k + 1].wPos) << k;
    EXPECT_EQ(now.units[k].originX, was.units[k].originX) << k;  // sway centre stays
    EXPECT_FLOAT_EQ(now.units[k].lPos.z,
                    was.units[k].lPos.z - was.units[k].offset.z + now.units[k].offset.z);
    EXPECT_GE(now.units[k].lPos.x, -9.5f);
    EXPECT_LE(now.units[k].lPos.x, 9.5f);
  }
  const FakeGroup::Unit& back = now.units.back();
  EXPECT_EQ(back.tf, was.units.front().tf);
  // The figure handed out reappears 1 behind where the old last one is displayed, keeping the line
  // at 30.
  EXPECT_EQ(back.wPos, was.units.back().wPos + glm::vec3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(back.tf->Position(), back.wPos);
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (static_cast<int>(i) == changed) continue;
    EXPECT_EQ(crowd.lines[i].units[0].tf, before[i].units[0].tf);
  }
}

}  // namespace
}  // namespace Ostrel::Kv
