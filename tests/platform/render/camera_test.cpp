/*
 * Checks how a camera turns world points into viewport and screen coordinates, and which camera
 * counts as the main one. The fixture puts a camera at (0, 10, -5) behind a portrait screen, and
 * the tests work out their expected points from the default 60 degree field of view. Screen size
 * and current scene are shared state, so the tests put them back when they are done.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/core/math.h"
#include "platform/core/platform_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/device/screen.h"

namespace Ostrel::Platform {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize(1080, 1920);
    cam = scene.CreateNode("Cam")->AddComponent<Camera>();
    cam->GetNode()->SetPosition({0, 10, -5});
  }
  void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  Scene scene{"test"};
  Camera* cam = nullptr;
};

TEST_F(CameraTest, ProjectsLeftHandedWithTheVerticalFieldOfView) {
  const float d = 20.0f;
  // At depth 20 the half height is 20 * tan 30 = 11.55; the aspect then gives a half width of
  // 11.55 * 0.5625 = 6.50.
  const float halfH = d * std::tan(glm::radians(30.0f));  // default field of view 60
  const float halfW = halfH * 1080.0f / 1920.0f;
  struct Case {
    const char* what;
    glm::vec3 offset;  // from the camera, in world units
    // x and y run from 0 to 1 starting at the bottom left; z is the depth in world units, not a
    // clip space value.
    glm::vec3 viewport;
  } cases[] = {
      {"straight ahead", {0, 0, d}, {0.5f, 0.5f, d}},
      {"right edge", {halfW, 0, d}, {1.0f, 0.5f, d}},
      {"left edge", {-halfW, 0, d}, {0.0f, 0.5f, d}},
      {"top edge", {0, halfH, d}, {0.5f, 1.0f, d}},
      {"half way down", {0, -halfH / 2, d}, {0.5f, 0.25f, d}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::vec3 v = cam->ProjectToViewport(glm::vec3(0, 10, -5) + c.offset);
    EXPECT_NEAR(v.x, c.viewport.x, 1e-4f);
    EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
    EXPECT_NEAR(v.z, c.viewport.z, 1e-4f);
  }
  // World z 15 is 20 in front of the camera, and half of halfW moves the point a quarter of the
  // screen to the right: x = 810 and y = 960 pixels.
  const glm::vec3 px = cam->WorldToScreenPoint({halfW / 2, 10, d - 5});
  EXPECT_NEAR(px.x, 0.75f * 1080, 0.05f);
  EXPECT_NEAR(px.y, 0.5f * 1920, 0.05f);
}

TEST_F(CameraTest, FollowsItsNodeAndParentAndIgnoresScale) {
  Node* rig = scene.CreateNode("Rig");
  Node* node = cam->GetNode();
  node->SetParent(rig, false);
  node->SetLocalPosition({0, 0, 0});
  rig->SetPosition({3, 0, 100});
  // Were the scale to reach the view matrix, the point 10 units ahead would read as depth 5.
  rig->SetLocalScale({2, 2, 2});
  // Turned half round: the camera looks along -z, so +x is on the left of the picture.
  rig->SetRotation(Math::EulerToQuat({0, 180, 0}));
  const glm::vec3 ahead = cam->ProjectToViewport({3, 0, 90});
  EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
  EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
  EXPECT_LT(cam->ProjectToViewport({4, 0, 90}).x, 0.5f);
  EXPECT_LT(cam->ProjectToViewport({3, 0, 110}).z, 0.0f);  // behind: negative depth
}

TEST_F(CameraTest, ViewportFollowsTheScreenAspect) {
  Screen::SetSize(1000, 1000);
  // On a square screen the half width equals the half height, 5.77 at depth 10. With the fixture's
  // portrait aspect the same point would land at x = 1.39.
  const float half = 10.0f * std::tan(glm::radians(30.0f));
  EXPECT_NEAR(cam->ProjectToViewport({half, 10, 5}).x, 1.0f, 1e-4f);
}

TEST_F(CameraTest, BadClipPlanesAreRefused) {
  // A near plane at 0 and a far plane in front of the near one are both refused as a pair, leaving
  // the defaults.
  cam->SetClipPlanes(0.0f, 10.0f);
  cam->SetClipPlanes(5.0f, 1.0f);
  EXPECT_EQ(cam->NearClipPlane(), 0.3f);
  EXPECT_EQ(cam->FarClipPlane(), 1000.0f);
  cam->SetClipPlanes(1.0f, 50.0f);
  EXPECT_EQ(cam->NearClipPlane(), 1.0f);
  EXPECT_EQ(cam->FarClipPlane(), 50.0f);
}

// Off is inactive and Ui says it is not main, so the search has to go on down to the nested World
// camera, which counts as main without saying so. Switching off its parent leaves no candidate and
// gives null.
TEST(CameraMainTest, IsTheFirstActiveMainCameraOfTheCurrentScene) {
  RegisterPlatformTypes();
  auto scene = LoadSceneJson(
      R"({"nodes": [
          {"name": "Off", "active": false, "components": [{"type": "Camera"}]},
          {"name": "Ui", "components": [{"type": "Camera", "isMain": false}]},
          {"name": "Rig", "children": [{"name": "World", "components": [
              {"type": "Camera", "fieldOfView": 40, "nearClipPlane": 0.5, "farClipPlane": 300}]}]}
        ]})",
      "game.json");
  Scene* before = CurrentScene();
  SetCurrentScene(scene.get());
  Camera* main = Camera::Main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetNode()->Path(), "Rig/World");
  EXPECT_EQ(main->FieldOfView(), 40.0f);
  EXPECT_EQ(main->NearClipPlane(), 0.5f);
  EXPECT_EQ(main->FarClipPlane(), 300.0f);
  scene->Find("Rig")->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  SetCurrentScene(before);
}

// The lane form of the two matrix products must give glm's floats to the bit, or every overlay
// element would move by a rounding step against the matrices the renderer draws with.
TEST_F(CameraTest, ProjectionIsGlmsProductToTheBit) {
  cam->GetNode()->SetRotation(Math::EulerToQuat(glm::vec3(37.0f, -12.5f, 3.0f)));
  const Camera::Projection view = cam->Snapshot();
  // The last point is the camera's own position, where w comes out at or near zero; the others mix
  // tiny and huge values to provoke rounding.
  const glm::vec3 points[] = {{0, 0, 0},          {3.3f, -1.7f, 41.9f}, {-120.25f, 0.1f, 7.0f},
                              {1e-3f, 9.99f, -5}, {2e5f, -3e4f, 1e3f},  {0, 10, -5}};
  for (const glm::vec3& p : points) {
    const glm::vec4 eye = view.view * glm::vec4(p, 1.0f);
    const glm::vec4 clip = view.projection * eye;
    float w = clip.w;
    // Near zero, w is pushed out to 1e-6 with its sign kept, so the division stays finite and the
    // point does not change sides.
    if (std::fabs(w) < 1e-6f) w = std::signbit(w) ? -1e-6f : 1e-6f;
    const glm::vec3 expected(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, eye.z);
    const glm::vec3 got = view.ToViewport(p);
    // Bits are compared because == would let 0 and -0 pass as equal.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(got[i]), std::bit_cast<std::uint32_t>(expected[i]))
          << i;
  }
}

}  // namespace
}  // namespace Ostrel::Platform
