#include "platform/backend/gl/gl_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <glm/gtc/packing.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/gl/framebuffer.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/posed_mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/screenshot.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_box.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "support/gl_context.h"

namespace Ostrel::Platform {
namespace {

constexpr int kSide = 128;
constexpr const char* kLabelFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A camera-facing square, one unit across, in one colour.
MeshData Square(glm::vec4 color) {
  MeshData m;
  for (glm::vec3 p : {glm::vec3(-0.5f, -0.5f, 0), glm::vec3(0.5f, -0.5f, 0),
                      glm::vec3(0.5f, 0.5f, 0), glm::vec3(-0.5f, 0.5f, 0)})
    m.vertices.push_back({p, {0, 0, -1}, color});
  m.indices = {0, 1, 2, 0, 2, 3};
  return m;
}

struct Pixel {
  int r, g, b;
};

class GlRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    context_ = new Testing::GlContext(kSide);
    if (!context_->Ok()) return;
    renderer_ = new GlRenderer();
    renderer_->AddMesh("TestSquare", Square({1, 0, 0, 1}));
    renderer_->LoadFont(kLabelFont);
  }
  static void TearDownTestSuite() {
    delete renderer_;
    delete context_;
    renderer_ = nullptr;
    context_ = nullptr;
  }
  void SetUp() override {
    if (!renderer_) GTEST_SKIP() << "no GLES 3 context: " << SDL_GetError();
    Screen::SetSize(kSide, kSide);
    Node* eye = scene_.CreateNode("Camera");
    eye->SetPosition({0, 0, -10});
    eye->AddComponent<Camera>();
    canvas_ = scene_.CreateNode("Canvas");
    canvas_->AddComponent<Canvas>()->SetReferenceResolution({kSide, kSide});
  }

  Renderer* AddSquare(glm::vec3 at, const char* material = "glTestUnit") {
    Node* n = scene_.CreateNode("Square");
    n->SetPosition(at);
    Renderer* r = n->AddComponent<Renderer>();
    r->SetMesh("TestSquare");
    r->SetSharedMaterial(Materials::Get(material));
    return r;
  }
  // A canvas element with its lower-left corner at (x, y) pixels.
  Node* AddUi(glm::vec2 at, glm::vec2 size) {
    Node* n = scene_.CreateNode("Ui", canvas_);
    auto* rt = n->AddComponent<UiBox>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchorOffset(at);
    rt->SetBoxSize(size);
    return n;
  }
  // Draws and reads the frame back; (x, y) in pixels from the bottom-left, like the UI.
  void Draw() {
    renderer_->Render(scene_, kSide, kSide);
    pixels_ = ReadFramebuffer(kSide, kSide);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
  Pixel At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(kSide - 1 - y) * kSide + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

  static inline Testing::GlContext* context_ = nullptr;
  static inline GlRenderer* renderer_ = nullptr;
  Scene scene_{"test"};
  Node* canvas_ = nullptr;
  std::vector<std::uint8_t> pixels_;
};

TEST_F(GlRendererTest, DrawsLitMeshesUnderTheUiOverTheSky) {
  AddSquare({0, 0, 0});
  Node* panel = AddUi({0, 0}, {32, 32});
  panel->AddComponent<Image>()->SetColor({0, 1, 0, 1});
  // A later sibling covers an earlier one.
  Node* cover = AddUi({16, 0}, {16, 16});
  cover->AddComponent<Image>()->SetColor({0, 0, 1, 1});
  Node* label = AddUi({64, 0}, {64, 40});
  Text* text = label->AddComponent<Text>();
  text->SetText("\xC3\xB7");  // the division sign the gates use
  text->SetFontSize(40);
  text->SetColor({1, 1, 1, 1});
  Draw();

  const Pixel mesh = At(64, 64);
  EXPECT_GT(mesh.r, 100);
  EXPECT_LT(mesh.g, 40);
  const Pixel sky = At(kSide - 1, kSide - 1);
  EXPECT_GT(sky.b, sky.r);  // the backdrop, not black
  EXPECT_GT(sky.b, 100);
  const Pixel green = At(4, 28);
  EXPECT_EQ(green.g, 255);
  EXPECT_EQ(green.r, 0);
  const Pixel blue = At(24, 8);
  EXPECT_EQ(blue.b, 255);
  EXPECT_EQ(blue.g, 0);
  int white = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 64; x < kSide; ++x) white += At(x, y).r > 200 && At(x, y).g > 200;
  EXPECT_GT(white, 20) << "the text left no mark";

  // Hiding the node or disabling the renderer takes the mesh out of the picture.
  scene_.Find("Square")->SetActive(false);
  Draw();
  const Pixel gone = At(64, 64);
  EXPECT_EQ(gone.r, sky.r);
  EXPECT_EQ(gone.g, sky.g);
}

TEST_F(GlRendererTest, SharedMeshAndMaterialMakeOneInstancedDrawCall) {
  for (int i = 0; i < 40; ++i) AddSquare({-3.0f + 0.15f * static_cast<float>(i), 0, 0});
  for (int i = 0; i < 3; ++i) AddSquare({0, 2, 0}, "glTestOther");
  AddSquare({0, -2, 0})->SetEnabled(false);
  AddSquare({0, -2, 0})->GetNode()->SetActive(false);
  Renderer* unknown = AddSquare({0, -2, 0});
  unknown->SetMesh("NoSuchMesh");
  Draw();
  EXPECT_EQ(renderer_->LastFrame().meshDrawCalls, 2);
  EXPECT_EQ(renderer_->LastFrame().instances, 43);
  EXPECT_EQ(renderer_->LastFrame().triangles, 43 * 2 + 2 * renderer_->LastFrame().quads);
}

TEST_F(GlRendererTest, OverridesTintAndFlashEachInstance) {
  Renderer* tinted = AddSquare({-1.5f, 0, 0});
  tinted->SetColor("_Color", {0, 0, 0, 1});
  Renderer* flashing = AddSquare({1.5f, 0, 0});
  flashing->SetFloat("_Hit", 1.0f);
  Draw();
  // Same mesh and material, still one draw call, yet each object shows its own overrides.
  EXPECT_EQ(renderer_->LastFrame().meshDrawCalls, 1);
  const Pixel dark = At(64 - 17, 64);
  EXPECT_LT(dark.r, 30);
  const Pixel flash = At(64 + 17, 64);
  EXPECT_GT(flash.g, 150);
}

// Where a red test square shows (the sky is bluish grey).
bool IsRed(Pixel p) {
  return p.r > 100 && p.g < 60;
}

TEST_F(GlRendererTest, SmallMeshesOfOneMaterialDrawInOneCallEachInItsOwnShape) {
  // The upper-left half of a square, green. Its name sorts before the other test meshes, so a
  // pooled draw as long as a square reads a square's corners past this mesh's end.
  MeshData triangle = Square({0, 1, 0, 1});
  triangle.indices = {0, 2, 3};
  renderer_->AddMesh("TestATriangle", triangle);
  AddSquare({1.5f, 0, 0});
  AddSquare({-1.5f, 0, 0})->SetMesh("TestATriangle");
  Draw();
  EXPECT_EQ(renderer_->LastFrame().meshDrawCalls, 1);
  EXPECT_EQ(renderer_->LastFrame().triangles, 3 + 2 * renderer_->LastFrame().quads);
  const int square = 64 + 17;
  const int tri = 64 - 17;
  EXPECT_TRUE(IsRed(At(square - 3, 64 + 3)));
  EXPECT_TRUE(IsRed(At(square + 3, 64 - 3)));
  const Pixel inside = At(tri - 3, 64 + 3);
  EXPECT_GT(inside.g, 100);
  EXPECT_LT(inside.r, 60);
  // Where the triangle's square would have its other half: sky, not a stray corner's triangle.
  const Pixel outside = At(tri + 3, 64 - 3);
  EXPECT_GT(outside.b, outside.g);
  EXPECT_LT(outside.g, 220);
  EXPECT_FALSE(IsRed(outside));
}

// The square's corners moved by `shift`, as a baked row: four half floats a texel.
std::vector<std::uint16_t> ShiftedSquareRow(glm::vec3 shift, bool normals) {
  std::vector<std::uint16_t> row;
  for (const MeshVertex& v : Square({1, 0, 0, 1}).vertices) {
    const glm::vec3 value = normals ? v.normal : v.position + shift;
    for (int c = 0; c < 3; ++c) row.push_back(glm::packHalf1x16(value[c]));
    row.push_back(0);
  }
  return row;
}

TEST_F(GlRendererTest, BakedBodiesTakeTheirVerticesFromTheRowsOfTheirClock) {
  renderer_->AddMesh("TestBakedSquare", Square({1, 0, 0, 1}));
  BakedClipData clip;
  clip.width = 4;
  clip.vertexCount = 4;
  clip.timing = {1.0f, 2, false};
  for (glm::vec3 shift : {glm::vec3(-1.5f, 0, 0), glm::vec3(1.5f, 0, 0)}) {
    const std::vector<std::uint16_t> p = ShiftedSquareRow(shift, false);
    const std::vector<std::uint16_t> n = ShiftedSquareRow(shift, true);
    clip.positions.insert(clip.positions.end(), p.begin(), p.end());
    clip.normals.insert(clip.normals.end(), n.begin(), n.end());
  }
  EXPECT_NE(renderer_->AddBakedClip("NoSuchMesh", clip), "");
  BakedClipData wrong = clip;
  wrong.vertexCount = 3;
  EXPECT_NE(renderer_->AddBakedClip("TestBakedSquare", wrong), "");
  ASSERT_EQ(renderer_->AddBakedClip("TestBakedSquare", clip), "");

  Renderer* early = AddSquare({0, 2, 0});
  Renderer* late = AddSquare({0, -2, 0});
  for (Renderer* r : {early, late}) r->SetMesh("TestBakedSquare");
  early->SetFloat("_DT", 0.0f);
  late->SetFloat("_DT", 5.0f);  // a clip that does not loop holds its last row
  Draw();
  EXPECT_EQ(renderer_->LastFrame().meshDrawCalls, 1);
  const int up = 64 + 23;
  const int down = 64 - 23;
  EXPECT_TRUE(IsRed(At(64 - 17, up)));  // row 0: shifted left
  EXPECT_FALSE(IsRed(At(64 + 17, up)));
  EXPECT_TRUE(IsRed(At(64 + 17, down)));  // last row: shifted right
  EXPECT_FALSE(IsRed(At(64 - 17, down)));
  EXPECT_FALSE(IsRed(At(64, up)));  // nothing left where the bind pose stands
}

// A one-row clip that holds the square shifted.
BakedClipData ShiftedSquareClip(glm::vec3 shift) {
  BakedClipData clip;
  clip.width = 4;
  clip.vertexCount = 4;
  clip.timing = {1.0f, 1, false};
  clip.positions = ShiftedSquareRow(shift, false);
  clip.normals = ShiftedSquareRow(shift, true);
  return clip;
}

TEST_F(GlRendererTest, MeshesOfOneBodyDrawTogetherEachFromItsOwnClip) {
  for (const char* mesh : {"TestBodyLeft", "TestBodyRight"})
    renderer_->AddMesh(mesh, Square({1, 0, 0, 1}));
  ASSERT_EQ(renderer_->AddBakedClip("TestBodyLeft", ShiftedSquareClip({-1.5f, 0, 0}), "TestBody"),
            "");
  ASSERT_EQ(renderer_->AddBakedClip("TestBodyRight", ShiftedSquareClip({1.5f, 0, 0}), "TestBody"),
            "");
  BakedClipData wide = ShiftedSquareClip({0, 0, 0});
  wide.width = 8;
  wide.positions.resize(wide.positions.size() * 2);
  wide.normals.resize(wide.normals.size() * 2);
  renderer_->AddMesh("TestBodyOther", Square({1, 0, 0, 1}));
  EXPECT_NE(renderer_->AddBakedClip("TestBodyOther", wide, "TestBody"), "");

  AddSquare({0, 2, 0})->SetMesh("TestBodyLeft");
  AddSquare({0, -2, 0})->SetMesh("TestBodyRight");
  Draw();
  EXPECT_EQ(renderer_->LastFrame().meshDrawCalls, 1);
  const int up = 64 + 23;
  const int down = 64 - 23;
  EXPECT_TRUE(IsRed(At(64 - 17, up)));
  EXPECT_FALSE(IsRed(At(64 + 17, up)));
  EXPECT_TRUE(IsRed(At(64 + 17, down)));
  EXPECT_FALSE(IsRed(At(64 - 17, down)));

  // Replacing one of its meshes drops the body's clips: both stand in their bind pose, as
  // small static meshes of one material, in one draw.
  renderer_->AddMesh("TestBodyRight", Square({1, 0, 0, 1}));
  Draw();
  EXPECT_EQ(renderer_->LastFrame().meshDrawCalls, 1);
  EXPECT_TRUE(IsRed(At(64, up)));
  EXPECT_TRUE(IsRed(At(64, down)));
}

TEST_F(GlRendererTest, PosedBodiesDrawTheirOwnVerticesUpToTheReservedCount) {
  renderer_->AddMesh("TestPosedSquare", Square({1, 0, 0, 1}));
  renderer_->ReservePosedBodies("TestPosedSquare", 1);
  std::vector<PosedMesh*> poses;
  for (float y : {2.0f, -2.0f}) {
    Renderer* r = AddSquare({0, y, 0});
    r->SetMesh("TestPosedSquare");
    PosedMesh* pose = r->GetNode()->AddComponent<PosedMesh>();
    pose->Vertices() = Square({1, 0, 0, 1}).vertices;
    for (MeshVertex& v : pose->Vertices()) v.position.x += 1.5f;
    poses.push_back(pose);
  }
  Draw();
  EXPECT_EQ(renderer_->LastFrame().meshDrawCalls, 2);  // each posed body is its own draw
  EXPECT_TRUE(IsRed(At(64 + 17, 64 + 23)));            // the first takes the one buffer
  EXPECT_FALSE(IsRed(At(64, 64 + 23)));
  EXPECT_TRUE(IsRed(At(64, 64 - 23)));  // the second has none left: drawn as the mesh is
  // Buffers are handed out afresh every frame, and follow the vertices as they change.
  for (MeshVertex& v : poses[0]->Vertices()) v.position.x -= 3.0f;
  Draw();
  EXPECT_TRUE(IsRed(At(64 - 17, 64 + 23)));
  EXPECT_FALSE(IsRed(At(64 + 17, 64 + 23)));
}

TEST_F(GlRendererTest, FillAmountShowsOnlyThatPartOfAnImage) {
  struct Case {
    FillMethod method;
    float amount;
    glm::ivec2 shown;  // offsets inside the 64 x 64 image
    glm::ivec2 hidden;
  };
  const std::array<Case, 4> cases = {{{FillMethod::Horizontal, 0.5f, {8, 32}, {56, 32}},
                                      {FillMethod::Vertical, 0.25f, {32, 4}, {32, 40}},
                                      {FillMethod::Radial360, 0.25f, {48, 48}, {16, 48}},
                                      {FillMethod::Radial360, 0.75f, {16, 16}, {16, 48}}}};
  Node* node = AddUi({32, 32}, {64, 64});
  Image* image = node->AddComponent<Image>();
  image->SetColor({1, 1, 0, 1});
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillAmount(c.amount);
    Draw();
    EXPECT_EQ(At(32 + c.shown.x, 32 + c.shown.y).b, 0) << static_cast<int>(c.method) << c.amount;
    EXPECT_GT(At(32 + c.hidden.x, 32 + c.hidden.y).b, 100)
        << static_cast<int>(c.method) << c.amount;
  }
}

// Under an opaque panel over the whole view the world is not drawn, and the picture is the
// panel's all the same; a see-through panel, or one short of the edge, shows the world again.
TEST_F(GlRendererTest, AnOpaquePanelOverTheWholeViewLeavesTheWorldUndrawn) {
  AddSquare({0, 0, 0});
  struct Case {
    glm::vec2 size;
    float alpha;
    int meshDraws;
    glm::ivec2 probe;  // a pixel that shows the panel alone only when the world is hidden
  };
  const std::array<Case, 3> cases = {{{{kSide, kSide}, 1.0f, 0, {64, 64}},
                                      {{kSide, kSide}, 0.5f, 1, {64, 64}},
                                      {{kSide, kSide - 1}, 1.0f, 1, {64, kSide - 1}}}};
  Node* panel = AddUi({0, 0}, {kSide, kSide});
  Image* image = panel->AddComponent<Image>();
  for (const Case& c : cases) {
    panel->GetComponent<UiBox>()->SetBoxSize(c.size);
    image->SetColor({0.2f, 0.4f, 0.6f, c.alpha});
    Draw();
    EXPECT_EQ(renderer_->LastFrame().meshDrawCalls, c.meshDraws) << c.alpha << " " << c.size.y;
    const Pixel p = At(c.probe.x, c.probe.y);
    const bool panelAlone = p.r == 51 && p.g == 102 && p.b == 153;
    EXPECT_EQ(panelAlone, c.meshDraws == 0) << c.alpha << " " << c.size.y;
  }
}

// The atlas texture grows as sprites join; images shown before and after each growth keep
// their own pixels.
TEST_F(GlRendererTest, ImagesKeepTheirPixelsAsTheAtlasGrows) {
  struct Case {
    glm::ivec2 size;
    std::array<std::uint8_t, 3> rgb;
  };
  // Tall enough together to take the texture from a few hundred rows to the whole square.
  const std::array<Case, 4> cases = {{{{16, 16}, {200, 40, 10}},
                                      {{1200, 200}, {30, 220, 60}},
                                      {{1500, 300}, {20, 70, 240}},
                                      {{1900, 420}, {250, 250, 0}}}};
  std::vector<Image*> images;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    std::vector<std::uint8_t> pixels;
    for (int p = 0; p < c.size.x * c.size.y; ++p)
      pixels.insert(pixels.end(), {c.rgb[0], c.rgb[1], c.rgb[2], 255});
    const Sprite* sprite =
        Sprites::Register({"glTestGrow" + std::to_string(i), c.size.x, c.size.y, pixels});
    Node* node = AddUi({static_cast<float>(i) * 32.0f, 0}, {24, 24});
    images.push_back(node->AddComponent<Image>());
    images.back()->SetSprite(sprite);
    Draw();
    for (std::size_t shown = 0; shown <= i; ++shown) {
      const Pixel p = At(static_cast<int>(shown) * 32 + 12, 12);
      EXPECT_EQ(p.r, cases[shown].rgb[0]) << "image " << shown << " after " << i;
      EXPECT_EQ(p.g, cases[shown].rgb[1]) << "image " << shown << " after " << i;
      EXPECT_EQ(p.b, cases[shown].rgb[2]) << "image " << shown << " after " << i;
    }
  }
}

}  // namespace
}  // namespace Ostrel::Platform
