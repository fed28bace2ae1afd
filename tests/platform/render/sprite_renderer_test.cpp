/*
 * Checks that a scene file can set a sprite renderer's sprite, colour and enabled flag.
 */
#include "platform/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include "platform/core/platform_types.h"
#include "platform/core/scene_loader.h"

namespace Ostrel::Platform {
namespace {

TEST(SpriteRendererTest, SceneFieldsSetSpriteColourAndEnabled) {
  RegisterPlatformTypes();
  // One pixel takes four bytes. The sprite is registered first, as the scene refers to it by name.
  const Sprite* icon =
      Sprites::Register(Sprite{"spriteRendererTestIcon", 1, 1, std::vector<std::uint8_t>(4, 9)});
  auto scene = LoadSceneJson(
      R"({"nodes": [{"name": "Frame", "components": [{"type": "SpriteRenderer",
          "sprite": "spriteRendererTestIcon", "color": [1, 0.5, 0], "enabled": false}]}]})",
      "gates.json");
  SpriteRenderer* s = scene->Find("Frame")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(s->GetSprite(), icon);
  // The file gives three numbers, and the missing alpha becomes 1.
  EXPECT_EQ(s->GetColor(), (Color{1, 0.5f, 0, 1}));
  EXPECT_FALSE(s->Enabled());
}

}  // namespace
}  // namespace Ostrel::Platform
