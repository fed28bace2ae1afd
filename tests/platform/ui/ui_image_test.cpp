/*
 * Checks that Image takes its fill, colour and raycast settings from scene JSON, and that bad
 * values are reported clearly. SceneWithImage wraps a fragment of fields in a one-node scene,
 * which LoadSceneJson turns into a live component or a SceneError. Clamping is tested on a bare
 * Image without a scene.
 */
#include "platform/ui/ui_image.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/core/platform_types.h"
#include "platform/core/scene_loader.h"

namespace Ostrel::Platform {
namespace {

std::string SceneWithImage(const std::string& fields) {
  // The fragment follows a comma, so it must hold at least one field and no trailing comma.
  return R"({"nodes": [{"name": "Icon", "components": [{"type": "Image", )" + fields + "}]}]}";
}

TEST(ImageTest, SceneFilesSetFillColourAndTarget) {
  RegisterPlatformTypes();
  auto scene = LoadSceneJson(SceneWithImage(R"("fillMethod": "Radial360", "fillAmount": 0.25,
      "color": "#FF000080", "raycastTarget": true)"),
                             "hud.json");
  const Image* img = scene->Find("Icon")->GetComponent<Image>();
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->GetSprite(), nullptr);
  EXPECT_EQ(img->GetFillMethod(), FillMethod::Radial360);
  EXPECT_EQ(img->FillAmount(), 0.25f);
  // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(img->Alpha(), 128.0f / 255.0f, 1e-6f);
  EXPECT_TRUE(img->RaycastTarget());
}

TEST(ImageTest, UnknownFillMethodInASceneFileIsAClearError) {
  RegisterPlatformTypes();
  struct Case {
    const char* fields;
    const char* mentions;
  } cases[] = {
      {R"("fillMethod": "Diagonal")", "unknown value \"Diagonal\""},
      {R"("fillMethod": 2)", "expected one of \"None\", \"Horizontal\""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fields);
    try {
      LoadSceneJson(SceneWithImage(k.fields), "hud.json");
      ADD_FAILURE() << "no error";
    } catch (const SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(k.mentions), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("hud.json"), std::string::npos) << e.what();
    }
  }
}

TEST(ImageTest, FillAmountIsClampedToTheUnitRange) {
  Image img;
  // The first entry spells out std::pair so that the list's element type can be deduced; the other
  // braces convert to it.
  for (auto [in, out] : {std::pair{0.4f, 0.4f}, {-0.5f, 0.0f}, {1.5f, 1.0f}}) {
    img.SetFillAmount(in);
    EXPECT_EQ(img.FillAmount(), out);
  }
}

}  // namespace
}  // namespace Ostrel::Platform
