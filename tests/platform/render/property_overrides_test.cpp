#include "platform/render/property_overrides.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Ostrel::Platform {
namespace {

TEST(PropertyOverridesTest, NamesInternToStableIds) {
  const int dt = PropertyId("_DT");
  EXPECT_EQ(PropertyId("_DT"), dt);
  EXPECT_NE(PropertyId("_Hit"), dt);
  EXPECT_EQ(PropertyId(std::string("_D") + "T"), dt);
}

TEST(PropertyOverridesTest, ValuesOverwriteAndUnsetOrMistypedReadAsDefaults) {
  PropertyOverrides block;
  EXPECT_EQ(block.GetFloat("_Hit"), 0.0f);
  EXPECT_EQ(block.GetColor("_Color"), Color{});
  block.SetFloat("_Hit", 0.25f);
  block.SetFloat(PropertyId("_Hit"), 0.75f);
  block.SetColor("_Color", {1, 0, 0, 1});
  EXPECT_EQ(block.GetFloat("_Hit"), 0.75f);
  EXPECT_EQ(block.GetColor("_Color"), (Color{1, 0, 0, 1}));
  // A name holds one kind at a time: reading it as the other kind gives the default.
  EXPECT_EQ(block.GetFloat("_Color"), 0.0f);
  block.SetFloat("_Color", 2.0f);
  EXPECT_EQ(block.GetColor("_Color"), Color{});
  EXPECT_EQ(block.GetFloat("_Color"), 2.0f);
  EXPECT_TRUE(block.Has("_Hit"));
  EXPECT_FALSE(block.Has("_DT"));
  block.Clear();
  EXPECT_TRUE(block.Empty());
  EXPECT_FALSE(block.Has("_Hit"));
}

// Past the values kept inline, the rest spill over: every one reads back, before and after the
// block is copied, and a cleared block that fills up again sees only its new values.
TEST(PropertyOverridesTest, ManyValuesSpillOverAndAllReadBack) {
  PropertyOverrides block;
  const auto name = [](int i) { return "_Many" + std::to_string(i); };
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 14; ++i) {
      if (i % 2)
        block.SetFloat(name(i), static_cast<float>(i + round));
      else
        block.SetColor(name(i), {static_cast<float>(i + round), 0, 0, 1});
    }
    const PropertyOverrides copy = block;
    for (const PropertyOverrides* b : {&std::as_const(block), &copy}) {
      for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(name(i));
        float f = -1.0f;
        Color c{0, 0, 0, 0};
        EXPECT_TRUE(b->FindFloat(PropertyId(name(i)), f));
        EXPECT_TRUE(b->FindColor(PropertyId(name(i)), c));
        EXPECT_EQ(f, i % 2 ? static_cast<float>(i + round) : 0.0f);
        EXPECT_EQ(c, (i % 2 ? Color{} : Color{static_cast<float>(i + round), 0, 0, 1}));
      }
      float untouched = -1.0f;
      EXPECT_FALSE(b->FindFloat(PropertyId("_Never"), untouched));
      EXPECT_EQ(untouched, -1.0f);
    }
    EXPECT_EQ(copy, block);
    block.Clear();
    EXPECT_FALSE(block.Has(name(13)));
  }
}

}  // namespace
}  // namespace Ostrel::Platform
