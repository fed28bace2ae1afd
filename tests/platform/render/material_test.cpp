/*
 * Checks that materials are shared by name and that scene files can refer to them. The registry
 * outlives each test, so the names carry a prefix of their own to keep other tests' materials out
 * of the way.
 */
#include "platform/render/material.h"

#include <gtest/gtest.h>

#include "platform/core/platform_types.h"
#include "platform/core/scene_loader.h"
#include "platform/render/renderer.h"

namespace Ostrel::Platform {
namespace {

TEST(MaterialTest, OneSharedMaterialPerNameWithItsOwnParameters) {
  // Find only looks up: it gives null until Get has created the material.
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

TEST(MaterialTest, SceneFilesNameMaterialsAndRejectOtherValues) {
  RegisterPlatformTypes();
  // The argument is pasted in as raw JSON, so a material name has to bring its own quotes.
  auto Load = [](const std::string& material) {
    return LoadSceneJson(R"({"nodes": [{"name": "Body", "components": [{"type": "Renderer", )"
                         R"("material": )" +
                             material + "}]}]}",
                         "units.json");
  };
  auto scene = Load("\"materialTestZombie\"");
  EXPECT_EQ(scene->Find("Body")->GetComponent<Renderer>()->SharedMaterial(),
            Materials::Find("materialTestZombie"));
  EXPECT_EQ(Load("null")->Find("Body")->GetComponent<Renderer>()->SharedMaterial(), nullptr);
  // A number, an empty name and an array each have to raise a SceneError that says what was
  // expected; null, above, is allowed and means no material.
  for (const char* bad : {"3", "\"\"", "[\"a\"]"}) {
    SCOPED_TRACE(bad);
    try {
      Load(bad);
      ADD_FAILURE() << "no error";
    } catch (const SceneError& e) {
      EXPECT_NE(std::string(e.what()).find("expected a material name"), std::string::npos)
          << e.what();
    }
  }
}

}  // namespace
}  // namespace Ostrel::Platform
