#include "contracts/target_queries.h"

#include <gtest/gtest.h>

#include <vector>

#include "horde/horde_run_scene.h"
#include "squad/user_unit.h"

namespace Ostrel::Kv {
namespace {

using Testing::TestMember;

class TargetQueriesTest : public Testing::HordeRunScene {
 protected:
  // A horde whose registry holds only the given members, sorted with the origin at (-10, 0, 0):
  // cell (w, h) is centred at x = -10 + 2w, z = 2h.
  MainGroup& GridOf(std::vector<ISeperation*> members) {
    MainGroup& horde = BuildRun(-100.0f);
    horde.units = std::move(members);
    horde.areaOffset = {-10.0f, 0.0f, 0.0f};
    horde.RebuildAreas();
    return horde;
  }
};

TEST_F(TargetQueriesTest, CentreCellListsEveryoneTheRebuildPutThere) {
  TestMember self({0.0f, 0.0f, 10.0f}), dying({0.4f, 0.0f, 10.4f}), neighbour({2.0f, 0.0f, 10.0f});
  GridOf({&self, &dying, &neighbour});
  dying.alive = false;  // died after the rebuild: still listed
  self.pos.z = 30.0f;   // moved after the rebuild: still listed under its old cell
  EXPECT_EQ(Utils::LoopThroughUnits({0.0f, 0.0f, 10.0f}, 0),
            (std::vector<ISeperation*>{&dying, &self}));
}

TEST_F(TargetQueriesTest, BlockWalksRowsOuterColumnsInnerAndSkipsCellsOffTheGrid) {
  // Column 0 lies on the grid's -x edge, so the block around it has no column -1.
  TestMember lowLeft({-10.0f, 0.0f, 0.0f}), lowRight({-8.0f, 0.0f, 0.0f});
  TestMember midLeft({-10.0f, 0.0f, 2.0f}), highRight({-8.0f, 0.0f, 4.0f});
  TestMember tooFar({-6.0f, 0.0f, 2.0f});
  GridOf({&highRight, &tooFar, &midLeft, &lowRight, &lowLeft});
  EXPECT_EQ(Utils::LoopThroughUnits({-10.0f, 0.0f, 2.0f}, 1),
            (std::vector<ISeperation*>{&lowLeft, &lowRight, &midLeft, &highRight}));
  EXPECT_EQ(Utils::LoopThroughUnits({-10.0f, 0.0f, 2.0f}, 2).size(), 5u);
}

TEST_F(TargetQueriesTest, OutsideTheGridNothingIsFoundEvenNextToMembers) {
  TestMember edge({-10.0f, 0.0f, 0.0f}), beyond({-10.0f, 0.0f, 200.0f});
  MainGroup& horde = GridOf({&edge, &beyond});
  EXPECT_TRUE(Utils::LoopThroughUnits({-11.1f, 0.0f, 0.0f}, 2).empty());
  EXPECT_TRUE(Utils::LoopThroughUnits({-10.0f, 0.0f, 200.0f}, 0).empty());
  EXPECT_EQ(horde.units.size(), 2u);  // beyond stays registered while it lives
}

TEST_F(TargetQueriesTest, NextQueryRefillsTheSameList) {
  TestMember a({0.0f, 0.0f, 10.0f}), b({0.0f, 0.0f, 50.0f});
  GridOf({&a, &b});
  const std::vector<ISeperation*>& first = Utils::LoopThroughUnits(a.pos, 0);
  ASSERT_EQ(first, std::vector<ISeperation*>{&a});
  Utils::LoopThroughUnits(b.pos, 0);
  EXPECT_EQ(first, std::vector<ISeperation*>{&b});
}

TEST_F(TargetQueriesTest, NoRunMeansNoNeighboursAndNoSoldiers) {
  TestMember a({0.0f, 0.0f, 10.0f});
  GridOf({&a});
  Utils::LoopThroughUnits(a.pos, 0);
  game->EndRun();
  EXPECT_TRUE(Utils::LoopThroughUnits(a.pos, 0).empty());
  EXPECT_TRUE(Utils::LoopThroughUsers(a.pos, 100.0f).empty());
}

TEST_F(TargetQueriesTest, SoldiersAreFoundByStrictHorizontalDistance) {
  BuildRun(-100.0f);
  game->Squad()->Spawn(3);
  std::vector<UserUnit*>& soldiers = game->Squad()->units;
  ASSERT_EQ(soldiers.size(), 4u);
  const glm::vec3 mine{2.0f, 0.0f, 5.0f};
  soldiers[0]->SetPos(mine + glm::vec3(1.5f, 0.0f, 0.0f));   // exactly on the radius
  soldiers[1]->SetPos(mine + glm::vec3(1.4f, 10.0f, 0.0f));  // high above, close enough
  soldiers[2]->SetPos(mine + glm::vec3(0.0f, 0.0f, -1.0f));
  soldiers[3]->SetPos(mine + glm::vec3(1.1f, 0.0f, 1.1f));  // 1.556 away
  EXPECT_EQ(Utils::LoopThroughUsers(mine, 1.5f),
            (std::vector<ISoldier*>{soldiers[1], soldiers[2]}));
  EXPECT_EQ(Utils::LoopThroughUsers(mine, 1.0f).size(), 0u);  // 1.0 is not less than 1.0
  EXPECT_EQ(Utils::LoopThroughUsers(mine, 1.6f).size(), 4u);
}

}  // namespace
}  // namespace Ostrel::Kv
