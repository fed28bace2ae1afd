/*
 * Checks how a renderer combines its own property overrides with the material it shares with
 * others. A read takes the override if there is one, then the material's value, then the default;
 * writes go to the renderer alone. The other tests cover swapping all overrides at once,
 * visibility, and loading and copying renderers.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include "platform/core/platform_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/render/mesh_names.h"

namespace Ostrel::Platform {
namespace {

TEST(RendererTest, OverridesArePerObjectOnTopOfTheSharedMaterial) {
  Scene scene("test");
  Material* mat = Materials::Get("rendererTestUnits");
  mat->SetFloat("_Hit", 0.5f);
  mat->SetColor("_Color", {0, 0, 1, 1});
  Renderer* a = scene.CreateNode("A")->AddComponent<Renderer>();
  Renderer* b = scene.CreateNode("B")->AddComponent<Renderer>();
  a->SetSharedMaterial(mat);
  b->SetSharedMaterial(mat);

  a->SetFloat("_Hit", 1.0f);
  a->SetColor("_Color", {1, 0, 0, 1});
  EXPECT_EQ(a->GetFloat("_Hit"), 1.0f);
  EXPECT_EQ(a->GetColor("_Color"), (Color{1, 0, 0, 1}));
  // The neighbour still sees the material, and the material itself is untouched.
  EXPECT_EQ(b->GetFloat("_Hit"), 0.5f);
  EXPECT_EQ(b->GetColor("_Color"), (Color{0, 0, 1, 1}));
  EXPECT_EQ(mat->GetFloat("_Hit"), 0.5f);
  // An override of 0 is a real value, not "unset".
  b->SetFloat("_Hit", 0.0f);
  EXPECT_EQ(b->GetFloat("_Hit"), 0.0f);
  // Neither the renderer nor its material sets this one, so the read falls through to 0.
  EXPECT_EQ(b->GetFloat("_DT"), 0.0f);
  // An override of the other kind still hides the material's value.
  b->SetColor("_Hit", {1, 1, 0, 1});
  // The material holds 0.5 here, but the colour override takes the name over and reads as 0 when
  // asked for a float.
  EXPECT_EQ(b->GetFloat("_Hit"), 0.0f);
  a->SetFloat("_Color", 1.0f);
  EXPECT_EQ(a->GetColor("_Color"), Color{});
}

TEST(RendererTest, PropertyBlockRoundTripReplacesAllOverrides) {
  Scene scene("test");
  Renderer* r = scene.CreateNode("A")->AddComponent<Renderer>();
  r->SetFloat("_DT", 3.0f);
  PropertyOverrides block;
  block.SetFloat("_Hit", 0.4f);
  r->SetPropertyBlock(block);
  EXPECT_EQ(r->GetFloat("_Hit"), 0.4f);
  // Setting a block replaces the whole set, so the earlier _DT is gone and not merged in.
  EXPECT_FALSE(r->Overrides().Has("_DT"));
  PropertyOverrides out;
  // Filled beforehand to show that GetPropertyBlock overwrites its target: a leftover _Color would
  // make the comparison fail.
  out.SetColor("_Color", {0, 1, 0, 1});
  r->GetPropertyBlock(out);
  EXPECT_EQ(out, block);
}

TEST(RendererTest, VisibleOnlyWhenEnabledAndActive) {
  Scene scene("test");
  Node* parent = scene.CreateNode("Body");
  Renderer* r = scene.CreateNode("Mesh", parent)->AddComponent<Renderer>();
  EXPECT_TRUE(r->IsVisible());
  r->SetEnabled(false);
  EXPECT_FALSE(r->IsVisible());
  r->SetEnabled(true);
  // The renderer is still enabled and its own node untouched; the inactive parent alone hides it.
  parent->SetActive(false);
  EXPECT_FALSE(r->IsVisible());
}

TEST(RendererTest, SceneFieldsAndClonesKeepTheirOwnOverrides) {
  RegisterPlatformTypes();
  // The scene below names this mesh and material, so both are registered before it loads.
  MeshNames::Register("zombie");
  Materials::Get("rendererTestZombie");
  auto scene = LoadSceneJson(
      R"({"nodes": [{"name": "Zombie", "active": false, "components": [{"type": "Renderer",
          "enabled": false, "mesh": "zombie", "material": "rendererTestZombie"}]}]})",
      "units.json");
  scene->Activate();
  Node* tmpl = scene->Find("Zombie");
  Renderer* original = tmpl->GetComponent<Renderer>();
  EXPECT_FALSE(original->Enabled());
  EXPECT_EQ(original->Mesh(), "zombie");
  // Set before the copy is made, so the clone has to start with 1; its later change to 2 must not
  // reach back to the original.
  original->SetFloat("_DT", 1.0f);
  Renderer* copy = scene->CopyNode(*tmpl)->GetComponent<Renderer>();
  EXPECT_EQ(copy->SharedMaterial(), original->SharedMaterial());
  EXPECT_EQ(copy->GetFloat("_DT"), 1.0f);
  copy->SetFloat("_DT", 2.0f);
  EXPECT_EQ(original->GetFloat("_DT"), 1.0f);
}

}  // namespace
}  // namespace Ostrel::Platform
