#include "app/world_dump.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "platform/device/screen.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Ostrel::Kv::App {
namespace {

class WorldDumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Screen::SetSize(1080, 1920);
    camera = scene.CreateNode("Cam")->AddComponent<Platform::Camera>();
    camera->SetClipPlanes(0.3f, 300.0f);
  }
  void TearDown() override {
    Platform::Screen::SetSize(Platform::Screen::kDefaultWidth, Platform::Screen::kDefaultHeight);
  }
  Platform::Node* Road(float z, float length) {
    Platform::Node* piece = scene.CreateNode("Piece");
    piece->SetPosition({0.0f, 0.0f, z});
    piece->SetLocalScale({21.0f, 1.0f, length});
    piece->AddComponent<Platform::Renderer>()->SetMesh("Road");
    return piece;
  }

  Platform::Scene scene{"test"};
  Platform::Camera* camera = nullptr;
};

// Looking down at 45 degrees from 10 up with a 60 degree view: the lower edge of the view meets
// the ground 10 tan(15) ahead, the upper edge 10 tan(75) ahead.
TEST_F(WorldDumpTest, GroundInViewRunsFromTheLowerToTheUpperEdgeOfTheView) {
  camera->GetNode()->SetPosition({0.0f, 10.0f, 0.0f});
  camera->GetNode()->SetRotation(Platform::Math::EulerToQuat({45.0f, 0.0f, 0.0f}));
  const glm::vec2 z = GroundViewZ(*camera);
  EXPECT_NEAR(z.x, 10.0f * std::tan(glm::radians(15.0f)), 1e-3f);
  EXPECT_NEAR(z.y, 10.0f * std::tan(glm::radians(75.0f)), 1e-3f);
}

TEST_F(WorldDumpTest, GroundBeyondTheHorizonEndsAtTheFarPlane) {
  camera->GetNode()->SetPosition({0.0f, 10.0f, 0.0f});
  camera->GetNode()->SetRotation(Platform::Math::EulerToQuat({10.0f, 0.0f, 0.0f}));
  // The upper edge of the view rises above the horizon: ground shows out to where that edge
  // meets the far plane, 300 along the view and 300 tan(30) up it.
  const float pitch = glm::radians(10.0f);
  const float farZ =
      300.0f * std::cos(pitch) + 300.0f * std::tan(glm::radians(30.0f)) * std::sin(pitch);
  EXPECT_NEAR(GroundViewZ(*camera).y, farZ, 0.05f);
}

TEST_F(WorldDumpTest, RoadIsTheJoinedStretchUnderTheViewAndDrawnCountsPerMesh) {
  camera->GetNode()->SetPosition({0.0f, 10.0f, 0.0f});
  camera->GetNode()->SetRotation(Platform::Math::EulerToQuat({45.0f, 0.0f, 0.0f}));
  Road(0.0f, 100.0f);
  Road(100.0f, 100.0f);
  Road(400.0f, 100.0f);                     // a stretch apart, not under the view
  Road(-100.0f, 100.0f)->SetActive(false);  // switched off: not road
  Platform::SetCurrentScene(&scene);
  const auto dump = DumpWorld(scene, 12);
  Platform::SetCurrentScene(nullptr);
  EXPECT_EQ(dump["frame"], 12);
  EXPECT_FALSE(dump.contains("live")) << "no run in this scene";
  EXPECT_EQ(dump["drawn"]["Road"], 3);
  EXPECT_FLOAT_EQ(dump["road"]["min"].get<float>(), -50.0f);
  EXPECT_FLOAT_EQ(dump["road"]["max"].get<float>(), 150.0f);
}

}  // namespace
}  // namespace Ostrel::Kv::App
