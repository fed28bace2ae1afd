/*
 * Exercises the sprite registry and the way scene files refer to it by name. Sprites are
 * registered either with pixels or with a drawing function that runs when Sprites::Pixels first
 * needs it, and callers hold the returned pointer as a stable handle. The registry is shared by
 * the whole process, so each test uses its own sprite names. The last test loads small JSON scenes
 * and follows a name through to the Image that shows it.
 */
#include "platform/ui/sprite.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/platform_types.h"
#include "platform/core/scene_loader.h"
#include "platform/ui/ui_image.h"

namespace Ostrel::Platform {
namespace {

Sprite MakeSprite(const char* name, int w, int h, std::uint8_t shade) {
  // Four bytes per pixel, each set to shade; the cast comes first so the whole product is computed
  // in size_t.
  return Sprite{name, w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h * 4, shade)};
}

TEST(SpriteTest, RegistryKeepsOneStableSpritePerName) {
  const Sprite* first = Sprites::Register(MakeSprite("spriteTestIcon", 2, 2, 10));
  EXPECT_EQ(Sprites::Find("spriteTestIcon"), first);
  const Sprite* again = Sprites::Register(MakeSprite("spriteTestIcon", 1, 1, 20));
  EXPECT_EQ(again, first);  // images that point at it see the new pixels
  EXPECT_EQ(first->width, 1);
  EXPECT_EQ(first->pixels[0], 20);
  EXPECT_EQ(Sprites::Find("spriteTestMissing"), nullptr);
}

TEST(SpriteTest, RegisterRejectsAPixelBufferOfTheWrongSize) {
  Sprite bad = MakeSprite("spriteTestBad", 2, 2, 0);
  // A 2 x 2 sprite needs 16 bytes; this leaves 15.
  bad.pixels.pop_back();
  EXPECT_THROW(Sprites::Register(bad), std::invalid_argument);
  EXPECT_EQ(Sprites::Find("spriteTestBad"), nullptr);
}

TEST(SpriteTest, ASpriteDrawnLaterIsDrawnOnceWhenItsPixelsAreFirstNeeded) {
  int drawings = 0;
  const Sprite* later = Sprites::RegisterDrawnLater("spriteTestLater", 2, 1, [&drawings] {
    ++drawings;
    return MakeSprite("spriteTestLater", 2, 1, 7);
  });
  EXPECT_EQ(Sprites::Find("spriteTestLater"), later);
  EXPECT_EQ(later->width, 2);
  EXPECT_EQ(drawings, 0);
  EXPECT_EQ(Sprites::Pixels(*later), std::vector<std::uint8_t>(8, 7));
  // The second call returns the sprite's own buffer, so the counter below stays at 1.
  EXPECT_EQ(&Sprites::Pixels(*later), &later->pixels);
  EXPECT_EQ(drawings, 1);

  // Registered again with pixels, it keeps its address and is never drawn.
  const Sprite* fixed = Sprites::Register(MakeSprite("spriteTestLater", 1, 1, 9));
  EXPECT_EQ(fixed, later);
  EXPECT_EQ(Sprites::Pixels(*fixed), std::vector<std::uint8_t>(4, 9));
  EXPECT_EQ(drawings, 1);
}

TEST(SpriteTest, ADrawingOfAnotherSizeThanRegisteredFails) {
  // Registering succeeds because nothing is drawn yet; the 1 x 2 result can only be compared with
  // the declared 2 x 2 once Pixels runs the function.
  const Sprite* later = Sprites::RegisterDrawnLater(
      "spriteTestWrongSize", 2, 2, [] { return MakeSprite("spriteTestWrongSize", 1, 2, 0); });
  EXPECT_THROW(Sprites::Pixels(*later), std::invalid_argument);
}

TEST(SpriteTest, SceneFilesNameSpritesAndUnknownOnesAreAClearError) {
  RegisterPlatformTypes();
  const Sprite* icon = Sprites::Register(MakeSprite("spriteTestBuff", 1, 1, 255));
  // The argument is pasted in as raw JSON, so a name needs its own quotes while null and 3 go in
  // bare.
  auto Load = [](const std::string& sprite) {
    return LoadSceneJson(
        R"({"nodes": [{"name": "Icon", "components": [{"type": "Image", "sprite": )" + sprite +
            "}]}]}",
        "hud.json");
  };
  EXPECT_EQ(Load("\"spriteTestBuff\"")->Find("Icon")->GetComponent<Image>()->GetSprite(), icon);
  EXPECT_EQ(Load("null")->Find("Icon")->GetComponent<Image>()->GetSprite(), nullptr);
  struct Case {
    const char* value;
    const char* mentions;
  } cases[] = {{"\"noSuchSprite\"", "unknown sprite 'noSuchSprite'"},
               {"3", "expected a sprite name"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    try {
      Load(k.value);
      ADD_FAILURE() << "no error";
    } catch (const SceneError& e) {
      // The message must name both the bad value and the file it came from.
      EXPECT_NE(std::string(e.what()).find(k.mentions), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("hud.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace Ostrel::Platform
