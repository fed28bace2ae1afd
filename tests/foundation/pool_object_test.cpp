/*
 * Checks that a pool entry names its clone after the source with "(Clone)" added, and parents it
 * under the entry's root or leaves it without a parent, depending on the fourth field.
 */
#include "foundation/pool_object.h"

#include <gtest/gtest.h>

#include "platform/core/scene.h"

namespace Ostrel::Kv {
namespace {

TEST(PoolObjectTest, ClonesUnderRootOnlyWhenForcedToParent) {
  Platform::Scene scene("test");
  Platform::Node* root = scene.CreateNode("Pool");
  Platform::Node* templates = scene.CreateNode("Templates");
  // The source has a parent of its own, so a null parent on the clone shows that it was not
  // inherited.
  Platform::Node* source = scene.CreateNode("Bullet", templates);

  for (bool forceParent : {true, false}) {
    PoolObject entry{root, source, 0, forceParent, false};
    Platform::Node* clone = entry.CreateObject();
    EXPECT_EQ(clone->Name(), "Bullet(Clone)");
    EXPECT_EQ(clone->Parent(), forceParent ? root : nullptr);
  }
}

}  // namespace
}  // namespace Ostrel::Kv
