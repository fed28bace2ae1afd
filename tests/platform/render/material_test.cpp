#include "platform/render/material.h"

#include <gtest/gtest.h>

#include "platform/core/platform_types.h"
#include "platform/core/scene_loader.h"
#include "platform/render/renderer.h"

namespace Ostrel::Platform {
namespace {

TEST(MaterialTest, OneSharedMaterialPerNameWithItsOwnParameters) {
  EXPECT_EQ(Materials::Find("materialTestTurret"), nullptr);
  Material* turret = Materials::Get("materialTestTurret");
  EXPECT_EQ(Materials::Find("materialTestTurret"), turret);
  EXPECT_EQ(Materials::Get("materialTestTurret"), turret);
  EXPECT_NE(Materials::Get("materialTestOther"), turret);
  turret->SetFloat("_Fresnelfalloff", 0.1f);
  turret->SetFloat("_Fresnelfalloff", 4.0f);
  EXPECT_EQ(Materials::Get("materialTestTurret")->GetFloat("_Fresnelfalloff"), 4.0f);
  EXPECT_EQ(Materials::Get("materialTestOther")->GetFloat("_Fresnelfalloff"), 0.0f);
}

TEST(MaterialTest, SceneFilesNameMadeMaterialsAndRejectOtherValues) {
  RegisterPlatformTypes();
  auto Load = [](const std::string& material) {
    return LoadSceneJson(R"({"nodes": [{"name": "Body", "components": [{"type": "Renderer", )"
                         R"("material": )" +
                             material + "}]}]}",
                         "units.json");
  };
  Material* zombie = Materials::Get("materialTestZombie");
  EXPECT_EQ(
      Load("\"materialTestZombie\"")->Find("Body")->GetComponent<Renderer>()->SharedMaterial(),
      zombie);
  EXPECT_EQ(Load("null")->Find("Body")->GetComponent<Renderer>()->SharedMaterial(), nullptr);
  const struct {
    const char* value;
    const char* message;
  } bad[] = {{"3", "expected a material name"},
             {"[\"a\"]", "expected a material name"},
             {"\"\"", "no material named ''"},
             {"\"materialTestNeverMade\"", "no material named 'materialTestNeverMade'"}};
  for (const auto& b : bad) {
    SCOPED_TRACE(b.value);
    try {
      Load(b.value);
      ADD_FAILURE() << "no error";
    } catch (const SceneError& e) {
      EXPECT_NE(std::string(e.what()).find(b.message), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Materials::Find("materialTestNeverMade"), nullptr) << "a rejected name makes nothing";
}

}  // namespace
}  // namespace Ostrel::Platform
