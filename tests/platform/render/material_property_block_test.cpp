/*
 * Checks that property names map to stable ids and that a block keeps one value per name, whether
 * it is addressed by name or by id.
 */
#include "platform/render/material_property_block.h"

#include <gtest/gtest.h>

namespace Ostrel::Platform {
namespace {

TEST(MaterialPropertyBlockTest, NamesInternToStableIds) {
  const int dt = PropertyId("_DT");
  EXPECT_EQ(PropertyId("_DT"), dt);
  EXPECT_NE(PropertyId("_Hit"), dt);
  // This string is built at run time in its own storage, so equal ids show that the characters
  // count and not the pointer.
  EXPECT_EQ(PropertyId(std::string("_D") + "T"), dt);
}

TEST(MaterialPropertyBlockTest, ValuesOverwriteAndUnsetOrMistypedReadAsDefaults) {
  MaterialPropertyBlock block;
  EXPECT_EQ(block.GetFloat("_Hit"), 0.0f);
  EXPECT_EQ(block.GetColor("_Color"), Color{});
  block.SetFloat("_Hit", 0.25f);
  block.SetFloat(PropertyId("_Hit"), 0.75f);
  block.SetColor("_Color", {1, 0, 0, 1});
  EXPECT_EQ(block.GetFloat("_Hit"), 0.75f);
  EXPECT_EQ(block.GetColor("_Color"), (Color{1, 0, 0, 1}));
  // A name holds one kind at a time: reading it as the other kind gives the default.
  EXPECT_EQ(block.GetFloat("_Color"), 0.0f);
  // Writing the other kind replaces the colour instead of keeping both.
  block.SetFloat("_Color", 2.0f);
  EXPECT_EQ(block.GetColor("_Color"), Color{});
  EXPECT_EQ(block.GetFloat("_Color"), 2.0f);
  EXPECT_TRUE(block.Has("_Hit"));
  EXPECT_FALSE(block.Has("_DT"));
  block.Clear();
  EXPECT_TRUE(block.Empty());
  EXPECT_FALSE(block.Has("_Hit"));
}

}  // namespace
}  // namespace Ostrel::Platform
