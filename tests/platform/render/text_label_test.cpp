/*
 * Checks that a scene file can set a label's text, colour and font size.
 */
#include "platform/render/text_label.h"

#include <gtest/gtest.h>

#include "platform/core/platform_types.h"
#include "platform/core/scene_loader.h"

namespace Ostrel::Platform {
namespace {

TEST(TextLabelTest, SceneFieldsSetTextColourAndSize) {
  RegisterPlatformTypes();
  auto scene = LoadSceneJson(
      R"({"nodes": [{"name": "Face", "components": [{"type": "TextLabel",
          "text": "X2", "color": "#FF000080", "fontSize": 2.5}]}]})",
      "gates.json");
  TextLabel* label = scene->Find("Face")->GetComponent<TextLabel>();
  EXPECT_EQ(label->GetText(), "X2");
  EXPECT_EQ(label->GetColor().r, 1.0f);
  // The last two hex digits are the alpha: 80 is 128, so 128 / 255 = 0.502.
  EXPECT_NEAR(label->Alpha(), 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(label->FontSize(), 2.5f);
}

}  // namespace
}  // namespace Ostrel::Platform
