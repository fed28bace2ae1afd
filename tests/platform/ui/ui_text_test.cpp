/*
 * Loads a one-node scene from JSON for each listed alignment and checks that the text component
 * takes over its content, font size, alpha and alignment.
 */
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/platform_types.h"
#include "platform/core/scene_loader.h"

namespace Ostrel::Platform {
namespace {

TEST(TextTest, SceneFilesSetContentSizeColourAndAlignment) {
  // The JSON names the component by the string "Text", so the types have to be registered before
  // anything is loaded.
  RegisterPlatformTypes();
  struct Case {
    const char* name;
    TextAnchor anchor;
  } cases[] = {{"UpperLeft", TextAnchor::UpperLeft},
               {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter},
               {"LowerRight", TextAnchor::LowerRight}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto scene = LoadSceneJson(
        R"({"nodes": [{"name": "Kills", "components": [{"type": "Text", "text": "0",
            "fontSize": 64, "color": [1, 1, 1, 0.5], "alignment": ")" +
            std::string(k.name) + R"("}]}]})",
        "hud.json");
    const Text* t = scene->Find("Kills")->GetComponent<Text>();
    EXPECT_EQ(t->GetText(), "0");
    EXPECT_EQ(t->FontSize(), 64);
    EXPECT_EQ(t->Alpha(), 0.5f);
    EXPECT_EQ(t->Alignment(), k.anchor);
    // The JSON says nothing about raycasts, so this is the loaded default.
    EXPECT_FALSE(t->RaycastTarget());
  }
}

}  // namespace
}  // namespace Ostrel::Platform
