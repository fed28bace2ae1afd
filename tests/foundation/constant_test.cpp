/*
 * Pins constants whose exact values matter: the default march direction, the ordinals at the edges
 * of the BuffType groups, and three pool key strings.
 */
#include "foundation/constant.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Ostrel::Kv {
namespace {

TEST(ConstantTest, MoveDirPointsDownTheRoadBeforeAnyRun) {
  EXPECT_EQ(Constant::MOVE_DIR, glm::vec3(0.0f, 0.0f, -1.0f));
}

TEST(ConstantTest, BuffTypeGroupsKeepTheirOrdinals) {
  // A buff type inserted within a group shifts the ordinals after it, and lookups that count from
  // FireRate would then pick the wrong entry.
  EXPECT_EQ(static_cast<int>(BuffType::Multifly), 0);
  EXPECT_EQ(static_cast<int>(BuffType::Minus), 3);
  EXPECT_EQ(static_cast<int>(BuffType::FireRate), 4);
  EXPECT_EQ(static_cast<int>(BuffType::PeneRate), 7);
  EXPECT_EQ(static_cast<int>(BuffType::Turret), 8);
  EXPECT_EQ(static_cast<int>(BuffType::Mine), 11);
  EXPECT_EQ(static_cast<int>(GameMode::Endless), 1);
}

TEST(ConstantTest, PoolKeysThatDifferFromTheirFieldNames) {
  EXPECT_EQ(std::string_view(PoolKey::Enemy2D), "EnemyF");
  EXPECT_EQ(std::string_view(PoolKey::HealthBarObject), "HPBar");
  EXPECT_EQ(std::string_view(PoolKey::HPLostObject), "HPLost");
}

}  // namespace
}  // namespace Ostrel::Kv
